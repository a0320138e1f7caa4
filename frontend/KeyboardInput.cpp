#include "frontend/KeyboardInput.h"

#include <string>

#include "frontend/GameWindow.h"
#include "frontend/ScreenView.h"
#include "frontend/TextEditing.h"
#include "platform/engine/GuardedWork.h"
#include "platform/ui/ScreenRegistry.h"
#include "platform/widgets/TextInput.h"

namespace frontend {

namespace {

bool IsKeyboardEvent(Uint32 type) {
    return type == SDL_KEYDOWN || type == SDL_TEXTEDITING || type == SDL_TEXTINPUT || type == SDL_KEYUP;
}

// What a key event set going, for the log of an error it ended with.
std::string KeyWork(const SDL_Event& event) {
    if (event.type == SDL_KEYDOWN || event.type == SDL_KEYUP)
        return std::string("The key ") + SDL_GetKeyName(event.key.keysym.sym);
    return "Typing";
}

}  // namespace

bool KeyboardInput::Handle(const SDL_Event& event) {
    if (!IsKeyboardEvent(event.type)) return false;
    platform::RunGuarded([&] { Dispatch(event); }, [&] { return KeyWork(event); });
    return true;
}

void KeyboardInput::Dispatch(const SDL_Event& event) {
    platform::TextInput* input = _screens.focusedInput();
    switch (event.type) {
        case SDL_KEYDOWN:
            if (event.key.repeat == 0 || event.key.keysym.sym == SDLK_BACKSPACE) Key(event.key.keysym);
            break;
        case SDL_TEXTEDITING:
            if (input != nullptr) _screens.SetComposition(event.edit.text);
            break;
        case SDL_TEXTINPUT:
            _screens.SetComposition("");
            if (input != nullptr) input->SetText(input->text() + PastableText(event.text.text));
            break;
        default: break;
    }
}

void KeyboardInput::FollowFocus() {
    platform::TextInput* input = _screens.focusedInput();
    // The old pointer is only compared, never followed, so it does no harm if that field is gone
    // by now. It starts as null, so nothing happens until a field is first focused.
    if (input == _focusedBefore) return;
    _focusedBefore = input;
    _screens.SetComposition("");
    if (input == nullptr) {
        SDL_StopTextInput();
        return;
    }
    // The input method's candidate list opens by the field.
    const platform::Rect place = _screens.FocusedInputWindowRect();
    SDL_Rect rect{static_cast<int>(place.x), static_cast<int>(place.y), static_cast<int>(place.width),
                  static_cast<int>(place.height)};
    SDL_SetTextInputRect(&rect);
    SDL_StartTextInput();
}

void KeyboardInput::Key(const SDL_Keysym& key) {
    platform::TextInput* input = _screens.focusedInput();
    // While a syllable is being composed the input method owns the keys; what reaches us is its business.
    const bool composing = !_screens.composition().empty();
    switch (key.sym) {
        case SDLK_ESCAPE:
            if (input != nullptr) {
                _screens.EndEditing();
            } else {
                platform::ScreenRegistry::Current().BackKeyPressed();
            }
            break;
        case SDLK_F11:
            if (_window != nullptr) _window->ToggleFullscreen();
            break;
        case SDLK_RETURN:
        case SDLK_KP_ENTER:
            // The field stops being edited first, so a confirmation that closes its screen finds it free.
            if (composing) break;
            _screens.EndEditing();
            // The field was looked up before editing ended, so it can still be submitted although
            // it has lost the focus.
            if (input != nullptr) input->Submit();
            break;
        case SDLK_BACKSPACE:
            if (input != nullptr && !composing) input->SetText(WithoutLastCharacter(input->text()));
            break;
        case SDLK_v:
            if ((key.mod & KMOD_CTRL) != 0) Paste();
            break;
        default: break;
    }
}

void KeyboardInput::Paste() {
    platform::TextInput* input = _screens.focusedInput();
    if (input == nullptr || SDL_HasClipboardText() != SDL_TRUE) return;
    char* clipboard = SDL_GetClipboardText();
    if (clipboard == nullptr) return;
    const std::string text = PastableText(clipboard);
    // SDL hands over its own copy of the clipboard, which must be given back with SDL_free once
    // the text has been taken from it.
    SDL_free(clipboard);
    input->SetText(input->text() + text);
}

}  // namespace frontend
