#pragma once

#include <imgui.h>

#include <map>
#include <optional>
#include <vector>

struct SDL_Surface;
typedef struct _TTF_Font TTF_Font;

namespace frontend {

// Emoji beyond the 16-bit characters the atlas of Debian's Dear ImGui can hold (its library is built with
// 16-bit ImWchar, and a 32-bit build would not link against it). Each such character drawn gets a stand-in
// from the private-use area, which the atlas holds as a coloured picture from Noto Color Emoji at every size
// of the text family; the texts are drawn with the stand-ins in place of the emoji.
class EmojiGlyphs {
public:
    static EmojiGlyphs& Instance();
    EmojiGlyphs(const EmojiGlyphs&) = delete;
    EmojiGlyphs& operator=(const EmojiGlyphs&) = delete;

    // A new atlas: no stand-in is in it yet.
    void Forget();
    // The stand-in of `c`, given one when new (it joins the atlas at the next build); none when the emoji font
    // lacks `c` or every stand-in is taken.
    std::optional<ImWchar> StandIn(unsigned int c);
    // Stand-ins were given since the atlas last took them.
    bool HasNew() const { return !_new.empty(); }
    // Reserves a square for every new stand-in in each of `fonts`; call before the atlas is built.
    void Reserve(ImFontAtlas& atlas, const std::vector<ImFont*>& fonts);
    // After the atlas is built: paints every reserved square with its emoji and marks its glyph coloured, so
    // the text colour does not tint it.
    void Paint(ImFontAtlas& atlas);

private:
    EmojiGlyphs() = default;
    SDL_Surface* Picture(unsigned int c);

    struct Square {
        int rect;          // the atlas's custom rectangle
        ImFont* font;
        ImWchar standIn;
        unsigned int emoji;
    };
    std::map<unsigned int, ImWchar> _standIns;
    std::vector<unsigned int> _new;
    std::vector<Square> _squares;
    std::map<unsigned int, SDL_Surface*> _pictures;  // at the font's bitmap size, in the atlas's byte order
    TTF_Font* _font = nullptr;
    bool _fontTried = false;
};

}  // namespace frontend
