#pragma once

#include <optional>

namespace platform {

// Decides which paid tickets ring a coin. One ticket rings; in a crowd, where many lanes take tickets every
// second, at most one coin rings each `Gap` seconds of game time, so the park patters instead of roaring.
class CoinThrottle {
public:
    static constexpr double Gap = 0.3;

    // Whether a ticket paid at `now` (game seconds) rings. Time that ran backwards (a new game clock) starts
    // afresh.
    bool Ring(double now);

private:
    std::optional<double> _lastRung;
};

}  // namespace platform
