#include "platform/audio/MusicRotation.h"

#include <algorithm>
#include <numeric>

namespace platform {

MusicRotation::MusicRotation(std::size_t pieces, unsigned seed) : _pieces(pieces), _chance(seed), _last(pieces) {
    _round.resize(pieces);
    std::iota(_round.rbegin(), _round.rend(), std::size_t{0});
}

std::size_t MusicRotation::Next() {
    if (_pieces <= 1) return 0;
    if (_round.empty()) Shuffle();
    _last = _round.back();
    _round.pop_back();
    return _last;
}

void MusicRotation::Shuffle() {
    _round.resize(_pieces);
    std::iota(_round.begin(), _round.end(), std::size_t{0});
    std::shuffle(_round.begin(), _round.end(), _chance);
    // The round's first piece is taken from the back: keep the one just heard away from there.
    if (_round.back() == _last) std::swap(_round.back(), _round.front());
}

}  // namespace platform
