#pragma once

#include <cstddef>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/widgets/TextRun.h"

namespace frontend {

// Styled runs set on one line of a given width: what each run keeps, and whether the rest was left out (then
// "..." in the style of run `dotsRun` ends the line and fits with it). Characters are never split, and
// measuring stops at the first one that does not fit, so a text of any length costs what is shown.
struct OneLineFit {
    std::vector<std::string> kept;  // one entry per run
    bool cut = false;
    std::size_t dotsRun = 0;

    // `measure(run, character)` is the width of one character in run's style; `dots(run)` that of "...".
    static OneLineFit Of(const std::vector<platform::TextRun>& runs, float width,
                         const std::function<float(std::size_t, std::string_view)>& measure,
                         const std::function<float(std::size_t)>& dots);
};

}  // namespace frontend
