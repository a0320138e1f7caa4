#pragma once

#include <SDL.h>

namespace frontend {

class GameWindow;
class ScreenView;

// Esc is the back key (or leaves the text field being typed into), F11 switches fullscreen, and typing goes
// into the focused text field.
class KeyboardInput {
public:
    KeyboardInput(GameWindow& window, ScreenView& screens) : _window(window), _screens(screens) {}
    // Returns whether the event was the keyboard's.
    bool Handle(const SDL_Event& event);

private:
    void Key(SDL_Keycode key);

    GameWindow& _window;
    ScreenView& _screens;
};

}  // namespace frontend
