#pragma once

#include <deque>
#include <optional>

// The gold the park's lanes really took over the last minutes, by game time. The income per minute the HUD
// shows is the rules' figure, several times what a young park takes, so a hint of when a price will be
// reached reads this instead.
class RecentEarnings {
public:
    static constexpr double kWindowSeconds = 300.0;
    // A rate is never taken over less than a minute, so the first ticket of a run does not read as a fortune.
    static constexpr double kShortestSpanSeconds = 60.0;

    // The counting starts at `atSeconds` (the park opening); before it, the first takings start it.
    void Begin(double atSeconds);
    void Record(double atSeconds, double gold);
    // Gold per minute over the last kWindowSeconds, or over the time since the start when that is shorter
    // (but at least kShortestSpanSeconds); 0 before anything was taken.
    double PerMinute(double nowSeconds) const;

private:
    struct Taking {
        double at;
        double gold;
    };
    void DropBefore(double seconds);

    std::deque<Taking> _takings;
    std::optional<double> _begun;
};
