#pragma once

#include <string>
#include <vector>

#include "platform/engine/Behaviour.h"
#include "platform/art/Color.h"
#include "platform/widgets/TextRun.h"

namespace platform {

// A label. `text` may carry the size and colour markup of RichText; `fontSize` and `color` are the style of
// the text outside any markup.
class Text : public CopyableBehaviour<Text> {
public:
    std::string text;
    int fontSize = 32;
    Color color = Color::White();
    // Off for text the player wrote (a name): its angle brackets are shown as typed, never read as markup.
    bool richText = true;
    // Drawn on one line; what does not fit the rectangle's width is cut and ends with "...". For texts
    // of any length in a fixed place (the HUD's name). The text itself is never changed.
    bool ellipsis = false;

    std::vector<TextRun> Runs() const;
    std::string PlainText() const;
};

}  // namespace platform
