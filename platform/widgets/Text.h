#pragma once

#include <string>
#include <vector>

#include "platform/engine/Behaviour.h"
#include "platform/widgets/Color.h"
#include "platform/widgets/TextRun.h"

namespace platform {

// A label. `text` may carry the size and colour markup of RichText; `fontSize` and `color` are the style of
// the text outside any markup.
class Text : public CopyableBehaviour<Text> {
public:
    std::string text;
    int fontSize = 32;
    Color color = Color::White();

    std::vector<TextRun> Runs() const;
    std::string PlainText() const;
};

}  // namespace platform
