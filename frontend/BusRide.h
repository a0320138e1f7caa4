#pragma once

#include <optional>

#include "platform/engine/Vector3.h"

namespace frontend {

// Where the bus is drawn. The park moves it from its parking place to the stop and, the moment it arrives,
// back out of sight; the picture instead drives in along a road that runs level with the stop, halts there
// with its door open while the visitors step out, and drives on out of the park.
class BusRide {
public:
    static constexpr double kHaltSeconds = 1.5;   // at the stop, door open
    static constexpr double kLeaveSeconds = 3.0;  // from the stop out of view
    static constexpr float kRoadLength = 630.f;   // from the road's end in the park to the stop, and beyond

    struct Place {
        platform::Vector3 at;
        bool doorOpen = false;
    };

    BusRide(platform::Vector3 parked, platform::Vector3 stop) : _parked(parked), _stop(stop) {}

    // The drawn place for the park's bus at `bus` at `time`, frames given in order; none while the bus is
    // parked out of sight and not leaving.
    std::optional<Place> Follow(platform::Vector3 bus, double time);

private:
    platform::Vector3 _parked;
    platform::Vector3 _stop;
    bool _wasDriving = false;
    std::optional<double> _arrivedAt;
};

}  // namespace frontend
