/*
 * Keeps typed text within its limit, masks it for drawing and sends it out when an edit ends or is
 * confirmed.
 */
#include "platform/widgets/TextInput.h"

namespace platform {
namespace {

// UTF-8 continuation bytes have the top bits 10; any other byte begins a character, so a
// three-byte syllable counts once.
bool StartsCharacter(char byte) { return (static_cast<unsigned char>(byte) & 0xC0) != 0x80; }

}  // namespace

void TextInput::SetText(std::string text) {
    if (characterLimit > 0) {
        int characters = 0;
        for (size_t i = 0; i < text.size(); ++i) {
            if (StartsCharacter(text[i]) && ++characters > characterLimit) {
                // This byte begins the first character over the limit, so the cut falls between
                // characters.
                text.resize(i);
                break;
            }
        }
    }
    _text = std::move(text);
}

std::string TextInput::Shown(const std::string& typed) const {
    if (!masked) return typed;
    std::string dots;
    for (const char byte : typed)
        if (StartsCharacter(byte)) dots += "\u2022";
    return dots;
}

void TextInput::EndEdit() { _onEndEdit.OnNext(_text); }

void TextInput::Submit() { _onSubmit.OnNext(_text); }

}  // namespace platform
