/*
 * Fills one line character by character, run after run, and remembers on the way the latest point
 * at which "..." would still fit. The first character that overflows sends the text back to that
 * point.
 */
#include "frontend/OneLineFit.h"

namespace frontend {
namespace {

std::size_t CharacterLength(const std::string& text, std::size_t at) {
    // Continuation bytes have the form 10xxxxxx; the first byte is always counted, so the caller's
    // loop moves on even over malformed text.
    std::size_t end = at + 1;
    while (end < text.size() && (static_cast<unsigned char>(text[end]) & 0xC0) == 0x80) ++end;
    return end - at;
}

}  // namespace

OneLineFit OneLineFit::Of(const std::vector<platform::TextRun>& runs, float width,
                          const std::function<float(std::size_t, std::string_view)>& measure,
                          const std::function<float(std::size_t)>& dots) {
    OneLineFit fit;
    fit.kept.resize(runs.size());
    float used = 0.f;
    // The last place where the line could end in "..." and still fit.
    std::size_t safeRun = 0;
    std::size_t safeLength = 0;
    for (std::size_t r = 0; r < runs.size(); ++r) {
        const std::string& text = runs[r].text;
        for (std::size_t at = 0; at < text.size();) {
            const std::size_t length = CharacterLength(text, at);
            // With width 10 and 3 for each character and for the dots, the last safe place is
            // after two characters (6 + 3 <= 10). A third still fits at 9, the fourth overflows,
            // and the line is cut back to two characters and the dots.
            if (used + dots(r) <= width) {
                safeRun = r;
                safeLength = fit.kept[r].size();
            }
            // One line: a line break is shown as a blank.
            const std::string character = text[at] == '\n' ? std::string(" ") : text.substr(at, length);
            const float advance = measure(r, character);
            if (used + advance > width) {
                fit.cut = true;
                fit.dotsRun = safeRun;
                fit.kept[safeRun].resize(safeLength);
                for (std::size_t later = safeRun + 1; later < runs.size(); ++later) fit.kept[later].clear();
                return fit;
            }
            fit.kept[r] += character;
            used += advance;
            at += length;
        }
    }
    // Everything fitted, so no dots are needed even if there would be no room left for them.
    return fit;
}

}  // namespace frontend
