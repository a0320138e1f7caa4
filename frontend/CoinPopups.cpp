#include "frontend/CoinPopups.h"

#include <algorithm>

namespace frontend {

void CoinPopups::Paid(int lane, platform::Vector3 at, int tickets, double gold, double time) {
    if (tickets <= 0) return;
    Coin* coin = JoinableOf(lane, time);
    if (coin == nullptr && _coins.size() >= kMostCoins) {
        // Full: the lane's newest coin takes the ticket, or, for a lane with none, the oldest coin makes room.
        const auto newest = std::find_if(_coins.rbegin(), _coins.rend(), [lane](const Coin& c) { return c.lane == lane; });
        if (newest != _coins.rend()) {
            coin = &*newest;
        } else {
            _coins.erase(_coins.begin());
        }
    }
    if (coin == nullptr) coin = &_coins.emplace_back(Coin{lane, at, time, 0.0, 0});
    coin->gold += gold;
    coin->tickets += tickets;
}

void CoinPopups::Expire(double time) {
    std::erase_if(_coins, [time](const Coin& c) { return time - c.start >= kRiseSeconds || time < c.start; });
}

CoinPopups::Look CoinPopups::LookAt(const Coin& coin, double time) {
    const auto share = static_cast<float>(std::clamp((time - coin.start) / kRiseSeconds, 0.0, 1.0));
    // It rises fast and slows, and fades over the last third of its rise.
    const float rise = kRiseHeight * (1.f - (1.f - share) * (1.f - share));
    const float alpha = share < 2.f / 3.f ? 1.f : (1.f - share) * 3.f;
    return {rise, alpha};
}

CoinPopups::Coin* CoinPopups::JoinableOf(int lane, double time) {
    for (auto it = _coins.rbegin(); it != _coins.rend(); ++it) {
        if (it->lane == lane) return time - it->start < kJoinSeconds ? &*it : nullptr;
    }
    return nullptr;
}

}  // namespace frontend
