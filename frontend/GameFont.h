#pragma once

#include <string>
#include <vector>

struct ImFont;

namespace frontend {

// The font of the screens: the current language's face first (NanumGothic for English and Korean, Noto Sans
// CJK TC for Chinese, Noto Sans for Russian), the others after it for a name typed in another script, with
// only the glyphs the game's texts use, so the atlas stays small and quick to build. It is rasterised by
// FreeType at each whole pixel size a text is drawn at (a glyph scaled from another size loses its thin
// strokes, a Korean vowel's short bar): a few common sizes at the start, any other the first time a text
// asks for it (see SizedFont). `texts` are the texts to cover (TranslationTexts()); Latin is always there.
// Returns the largest size.
ImFont* BuildGameFont(const std::vector<std::string>& texts);

// The whole pixel size a text of `pixels` is drawn at.
float DrawnPixels(float pixels);
// The size of `font`'s family rasterised at DrawnPixels(pixels). A size not rasterised yet is noted for the
// next top-up, and meanwhile the best one there is stands in: the largest that needs no shrinking (a text
// scaled down, even a little, loses pixel rows), else the smallest. A font of no family is its own size.
ImFont* SizedFont(ImFont* font, float pixels);

// A text about to be drawn with `font`'s family: characters it lacks (a typed name's Korean syllable) are
// noted, each once, for the next top-up. Returns the text to draw: an emoji beyond the 16-bit range (in a
// name) is replaced by the private-use character standing for it in the atlas (see EmojiGlyphs), or kept
// (and drawn as "?") when the emoji font lacks it.
std::string NoteDrawnText(ImFont* font, const std::string& text);
// Adds the sizes and characters noted since the last top-up to the family and rebuilds the atlas; call
// between frames (never between ImGui's NewFrame and Render), then make the renderer's font texture again.
// A language chosen since brings its texts' characters and puts its face first; a Chinese character drawn
// brings the Chinese face in. Returns whether the atlas changed. The fonts stay the same objects.
bool TopUpGlyphs();

// Every text a player can read in the current language: the translation source's texts in it and in
// English (which stands in for a missing one), and every language's own name (the language screen shows them
// all). A source that cannot be read leaves its texts out.
std::vector<std::string> TranslationTexts();

// The pixel sizes the font is rasterised at: the sizes the screens' common texts (24 and 32 on the canvas)
// take in the usual windows (canvas scales 0.56, 0.75 and 1), each a third larger than the one before. Few,
// since each size costs the atlas build at the first frame about as much as the first.
inline constexpr float kFontBakeSizes[] = {13.f, 18.f, 24.f, 32.f};
// A text this much larger than a rasterised size still counts as that size (rounding of the scale).
inline constexpr float kSizeSlack = 1.03f;

}  // namespace frontend
