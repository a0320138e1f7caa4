#pragma once

#include <cstddef>
#include <vector>

#include "platform/engine/Vector3.h"

namespace frontend {

// The coins that rise from the lanes as their tickets are paid, each with its "+N". A lane paying again
// while its last coin has only just set off adds to that coin instead of raising another, and no more than
// `kMostCoins` rise at once, so a crowd paying at every lane stays a handful of coins.
class CoinPopups {
public:
    static constexpr double kRiseSeconds = 1.2;
    static constexpr double kJoinSeconds = 0.4;  // a ticket this soon after its lane's last coin joins it
    static constexpr std::size_t kMostCoins = 16;
    static constexpr float kRiseHeight = 14.f;  // world units

    struct Coin {
        int lane = 0;
        platform::Vector3 from;
        double start = 0.0;
        double gold = 0.0;
        int tickets = 0;
    };
    // How a coin looks at a moment of its rise.
    struct Look {
        float rise = 0.f;  // world units above where it set off
        float alpha = 1.f;
    };

    // `tickets` paid at `lane` (at `at`) for `gold` in all, at `time`.
    void Paid(int lane, platform::Vector3 at, int tickets, double gold, double time);
    // Drops the coins that have finished rising.
    void Expire(double time);
    const std::vector<Coin>& coins() const { return _coins; }
    static Look LookAt(const Coin& coin, double time);

private:
    Coin* JoinableOf(int lane, double time);
    std::vector<Coin> _coins;  // oldest first
};

}  // namespace frontend
