#pragma once

#include <cstddef>
#include <random>
#include <vector>

namespace platform {

// The order the music's pieces play in. The first round plays them as listed, so the park always opens on
// its first tune; every later round is a fresh shuffle. No piece ever plays twice running, also where one
// round meets the next, so hours of play never hear the same tune back to back.
class MusicRotation {
public:
    MusicRotation(std::size_t pieces, unsigned seed);

    // The piece to play next, from 0; always 0 when there is at most one piece.
    std::size_t Next();

private:
    void Shuffle();

    std::size_t _pieces;
    std::mt19937 _chance;
    std::vector<std::size_t> _round;  // what is left of this round, the next piece last
    std::size_t _last;
};

}  // namespace platform
