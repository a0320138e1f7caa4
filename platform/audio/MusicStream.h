#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

#include "platform/audio/MusicRotation.h"

namespace platform {

// The park's music as one endless stream of 16-bit samples: each piece played to its end, then the next the
// rotation picks, with no gap. The pieces are samples already in the sound device's format (frames of any
// channel count, interleaved); the stream only copies and scales them, so the device's thread can run it.
class MusicStream {
public:
    using Piece = std::span<const std::int16_t>;
    static constexpr int FullVolume = 128;

    MusicStream(std::vector<Piece> pieces, unsigned seed);

    // Writes the next samples into `out` at `volume` (0 to FullVolume); silence when there is nothing to play.
    void Fill(std::span<std::int16_t> out, int volume);
    // Starts the rotation's next piece from its beginning at the next Fill.
    void NextPiece();

    // The piece playing, as an index into the pieces given.
    std::size_t piece() const { return _piece; }
    bool empty() const { return _playable == 0; }

private:
    std::vector<Piece> _pieces;
    std::size_t _playable = 0;  // pieces with at least one sample
    MusicRotation _rotation;
    std::size_t _piece = 0;
    std::size_t _at = 0;  // the next sample of the piece
};

}  // namespace platform
