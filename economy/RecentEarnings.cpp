#include "economy/RecentEarnings.h"

#include <algorithm>

void RecentEarnings::Begin(double atSeconds) {
    _takings.clear();
    _begun = atSeconds;
}

void RecentEarnings::Record(double atSeconds, double gold) {
    if (!_begun) _begun = atSeconds;
    _takings.push_back({atSeconds, gold});
    DropBefore(atSeconds - kWindowSeconds);
}

void RecentEarnings::DropBefore(double seconds) {
    while (!_takings.empty() && _takings.front().at < seconds) _takings.pop_front();
}

double RecentEarnings::PerMinute(double nowSeconds) const {
    if (!_begun) return 0.0;
    const double from = nowSeconds - kWindowSeconds;
    double gold = 0.0;
    for (const Taking& taking : _takings)
        if (taking.at >= from && taking.at <= nowSeconds) gold += taking.gold;
    const double span = std::clamp(nowSeconds - *_begun, kShortestSpanSeconds, kWindowSeconds);
    return gold / span * 60.0;
}
