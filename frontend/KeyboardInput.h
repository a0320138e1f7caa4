#pragma once

#include <SDL.h>

namespace frontend {

class GameWindow;
class ScreenView;

// Esc is the back key (or leaves the text field being typed into), F11 switches fullscreen, and typing goes
// into the focused text field: text and input-method events (a Korean syllable shows while it is composed),
// Backspace by whole characters, Enter to end, Ctrl+V to paste.
class KeyboardInput {
public:
    KeyboardInput(GameWindow* window, ScreenView& screens) : _window(window), _screens(screens) {}
    // Returns whether the event was the keyboard's. An error from what the key sets going (the back key's
    // screen, a field's confirmation) is logged and ends that key's work; the window goes on.
    bool Handle(const SDL_Event& event);
    // Call once a frame: text input (and the input method's window) is on only while a field is focused.
    void FollowFocus();

private:
    void Dispatch(const SDL_Event& event);
    void Key(const SDL_Keysym& key);
    void Paste();

    GameWindow* _window;  // none in tests: F11 does nothing there
    ScreenView& _screens;
    const void* _focusedBefore = nullptr;
};

}  // namespace frontend
