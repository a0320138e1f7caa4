#include "platform/widgets/Text.h"

#include "platform/widgets/RichText.h"

namespace platform {

std::vector<TextRun> Text::Runs() const { return RichText::Parse(text); }

std::string Text::PlainText() const { return RichText::PlainText(text); }

}  // namespace platform
