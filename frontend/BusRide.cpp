#include "frontend/BusRide.h"

#include <algorithm>

namespace frontend {

using platform::Vector3;

std::optional<BusRide::Place> BusRide::Follow(Vector3 bus, double time) {
    const bool driving = Vector3::Distance(bus, _parked) > 0.01f;
    if (driving) {
        _wasDriving = true;
        _arrivedAt.reset();
        // The park's bus comes straight from its parking place; the picture keeps the same share of the way.
        const float whole = Vector3::Distance(_parked, _stop);
        const float left = whole > 0.f ? std::min(1.f, Vector3::Distance(bus, _stop) / whole) : 0.f;
        return Place{_stop + Vector3{-kRoadLength * left, 0.f, 0.f}, false};
    }
    if (_wasDriving) _arrivedAt = time;
    _wasDriving = false;
    if (!_arrivedAt) return std::nullopt;
    const double since = time - *_arrivedAt;
    if (since < kHaltSeconds) return Place{_stop, true};
    const double leaving = (since - kHaltSeconds) / kLeaveSeconds;
    if (leaving >= 1.0) {
        _arrivedAt.reset();
        return std::nullopt;
    }
    // It pulls away slowly and speeds up.
    const auto share = static_cast<float>(leaving * leaving);
    return Place{_stop + Vector3{kRoadLength * share, 0.f, 0.f}, false};
}

}  // namespace frontend
