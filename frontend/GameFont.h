#pragma once

#include <string>
#include <vector>

struct ImFont;

namespace frontend {

// The one font of the screens: NanumGothic with Latin and every Korean glyph the game's texts use, so the
// atlas stays small and quick to build. `texts` are the texts to cover (the translation source's).
ImFont* BuildGameFont(const std::vector<std::string>& texts);

// Every text a player can read: the translation source's, in every language it holds, and the few texts
// written in the code. A source that cannot be read leaves its texts out (Latin is always there).
std::vector<std::string> TranslationTexts();

// The pixel size the font is rasterised at; texts of other sizes are scaled from it.
inline constexpr float kFontBakeSize = 40.f;

}  // namespace frontend
