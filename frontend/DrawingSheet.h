#pragma once

#include <map>
#include <string>
#include <tuple>

#include <SDL.h>

#include "frontend/ArtPicture.h"
#include "frontend/PictureSheet.h"
#include "platform/art/VectorPicture.h"

namespace frontend {

// Our vector drawings, rasterised at the size they are shown and kept on a sheet of their own. Sizes go in
// steps of an eighth of an octave (about 9%), so a drawing is never shown more than 4.5% larger or smaller
// than its pixels: a zoom or a window change that moves it a step rasterises it anew at the new size, and the
// old size stays on the sheet until the sheet runs out of room. Then, at the start of the next frame, the
// sheet starts again clear and holds only what is shown from then on.
class DrawingSheet {
public:
    static constexpr int kStepsPerOctave = 8;
    static constexpr int kLargest = 4096;  // pixels a side; a drawing is never rasterised larger
    static constexpr int kSheetSize = 2048;

    explicit DrawingSheet(SDL_Renderer* renderer, int sheetSize = kSheetSize);
    ~DrawingSheet();
    DrawingSheet(const DrawingSheet&) = delete;
    DrawingSheet& operator=(const DrawingSheet&) = delete;

    // `drawing` (known by `name`) at the step of `size`; an empty picture when it cannot be rasterised.
    const ArtPicture& Find(const std::string& name, const platform::VectorPicture& drawing, PictureSize size);
    // Starts the sheet afresh when it ran out of room: the pictures found before are gone.
    void BeginFrame();
    // Counts the fresh starts, so a picture cached elsewhere (the ground's texture) knows to look again.
    int generation() const { return _generation; }
    // The pixel width and height a drawing of `aspect` is rasterised at for `size`.
    static std::pair<int, int> RasterSize(float aspect, PictureSize size);

private:
    using Key = std::tuple<std::string, int, int>;  // name, height step, squash in twentieths
    ArtPicture Rasterise(const platform::VectorPicture& drawing, int width, int height);
    void Forget();

    SDL_Renderer* _renderer;
    int _sheetSize;
    PictureSheet _sheet;
    std::map<Key, ArtPicture> _pictures;
    bool _full = false;
    long _ownPixels = 0;  // in textures of their own, counted so they too start afresh when they grow large
    int _generation = 0;
};

}  // namespace frontend
