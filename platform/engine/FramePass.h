#pragma once

#include <cstddef>
#include <limits>
#include <vector>

namespace platform {

// The behaviours one of the frame's passes visits, by their places in the engine's list of behaviours and in
// the same order. Most of a crowd's behaviours have no Update or LateUpdate of their own and start once, so
// each pass keeps only those it still needs instead of reading every behaviour of the park every time.
class FramePass {
public:
    static constexpr size_t kNone = std::numeric_limits<size_t>::max();

    void Add(size_t place) { _places.push_back(place); }
    size_t size() const { return _places.size(); }
    size_t operator[](size_t i) const { return _places[i]; }
    // The behaviour at entry `i` needs this pass no more.
    void LetGo(size_t i) {
        _places[i] = kNone;
        _gaps = true;
    }
    bool HasGaps() const { return _gaps; }
    // Drops the entries let go and those of removed behaviours, and follows the behaviours to their new places
    // (`moved[old place]`, kNone for a removed one; empty when none moved).
    void Compact(const std::vector<size_t>& moved);

private:
    std::vector<size_t> _places;
    bool _gaps = false;
};

}  // namespace platform
