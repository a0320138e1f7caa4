#include "frontend/KeyboardInput.h"

#include <string>

#include "frontend/GameWindow.h"
#include "frontend/ScreenView.h"
#include "platform/ui/ScreenRegistry.h"
#include "platform/widgets/TextInput.h"

namespace frontend {
namespace {

// The text without its last UTF-8 character.
std::string WithoutLastCharacter(std::string text) {
    while (!text.empty()) {
        const auto byte = static_cast<unsigned char>(text.back());
        text.pop_back();
        if ((byte & 0xC0) != 0x80) break;  // not a continuation byte: the character's first byte is gone
    }
    return text;
}

}  // namespace

bool KeyboardInput::Handle(const SDL_Event& event) {
    if (event.type == SDL_KEYDOWN) {
        if (event.key.repeat == 0 || event.key.keysym.sym == SDLK_BACKSPACE) Key(event.key.keysym.sym);
        return true;
    }
    if (event.type == SDL_TEXTINPUT) {
        if (platform::TextInput* input = _screens.focusedInput()) input->SetText(input->text() + event.text.text);
        return true;
    }
    return event.type == SDL_KEYUP;
}

void KeyboardInput::Key(SDL_Keycode key) {
    platform::TextInput* input = _screens.focusedInput();
    switch (key) {
        case SDLK_ESCAPE:
            if (input != nullptr) {
                _screens.EndEditing();
            } else {
                platform::ScreenRegistry::Current().BackKeyPressed();
            }
            break;
        case SDLK_F11: _window.ToggleFullscreen(); break;
        case SDLK_RETURN:
        case SDLK_KP_ENTER:
            // The field stops being edited first, so a confirmation that closes its screen finds it free.
            _screens.EndEditing();
            if (input != nullptr) input->Submit();
            break;
        case SDLK_BACKSPACE:
            if (input != nullptr) input->SetText(WithoutLastCharacter(input->text()));
            break;
        default: break;
    }
}

}  // namespace frontend
