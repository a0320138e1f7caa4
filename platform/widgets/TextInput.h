#pragma once

#include <string>

#include "platform/engine/Behaviour.h"
#include "platform/reactive/Subject.h"

namespace platform {

// A field the player types into. The front-end sets the text as it is typed and calls EndEdit when the
// player confirms or leaves the field.
class TextInput : public CopyableBehaviour<TextInput> {
public:
    int characterLimit = 0;  // most characters kept; 0 for no limit
    bool focusOnShow = false;  // takes the keyboard as soon as its screen comes on display
    bool masked = false;       // a password: drawn as one dot a character, never as typed

    TextInput() = default;
    // A copy takes the field's settings and text, not its listeners.
    TextInput(const TextInput& other)
        : CopyableBehaviour<TextInput>(other),
          characterLimit(other.characterLimit),
          focusOnShow(other.focusOnShow),
          masked(other.masked),
          _text(other._text) {}

    const std::string& text() const { return _text; }
    // What the field draws: the text, or for a masked field one dot a character of `typed`.
    std::string Shown(const std::string& typed) const;
    // Cut to the character limit. Characters are counted as UTF-8 code points and never split, so a
    // Korean name is cut between syllables.
    void SetText(std::string text);

    void EndEdit();
    // The text each time an edit ends.
    const Subject<std::string>& onEndEdit() const { return _onEndEdit; }
    // The player confirms the text (Enter); the front-end ends the edit first. Leaving the field any other
    // way only ends the edit.
    void Submit();
    const Subject<std::string>& onSubmit() const { return _onSubmit; }

private:
    std::string _text;
    Subject<std::string> _onEndEdit;
    Subject<std::string> _onSubmit;
};

}  // namespace platform
