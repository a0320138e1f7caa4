/*
 * Gives a label's text as styled runs or plain characters, through RichText only when markup is
 * on.
 */
#include "platform/widgets/Text.h"

#include "platform/widgets/RichText.h"

namespace platform {

std::vector<TextRun> Text::Runs() const {
    if (!richText) return {TextRun{text, std::nullopt, std::nullopt}};
    return RichText::Parse(text);
}

std::string Text::PlainText() const { return richText ? RichText::PlainText(text) : text; }

}  // namespace platform
