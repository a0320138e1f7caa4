#include "platform/audio/MusicStream.h"

#include <algorithm>
#include <utility>

namespace platform {

MusicStream::MusicStream(std::vector<Piece> pieces, unsigned seed)
    : _pieces(std::move(pieces)), _rotation(_pieces.size(), seed) {
    _playable = static_cast<std::size_t>(
        std::count_if(_pieces.begin(), _pieces.end(), [](const Piece& piece) { return !piece.empty(); }));
    if (!_pieces.empty()) NextPiece();
}

void MusicStream::NextPiece() {
    if (_playable == 0) return;
    do {
        _piece = _rotation.Next();
    } while (_pieces[_piece].empty());
    _at = 0;
}

void MusicStream::Fill(std::span<std::int16_t> out, int volume) {
    const int gain = std::clamp(volume, 0, FullVolume);
    std::size_t written = 0;
    while (written < out.size() && _playable > 0) {
        const Piece& piece = _pieces[_piece];
        const std::size_t count = std::min(out.size() - written, piece.size() - _at);
        for (std::size_t i = 0; i < count; ++i) {
            out[written + i] = static_cast<std::int16_t>(piece[_at + i] * gain / FullVolume);
        }
        written += count;
        _at += count;
        if (_at == piece.size()) NextPiece();
    }
    std::fill(out.begin() + static_cast<std::ptrdiff_t>(written), out.end(), std::int16_t{0});
}

}  // namespace platform
