#pragma once

// A number shown counting up to its new value instead of jumping to it: a rise is shown over `kSeconds`,
// fast at first and settling on the value; a fall (a price paid) and the first value are shown at once.
// The shown number stays between where it was and the value, and is the value exactly once the count ends.
class CountUp {
public:
    static constexpr double kSeconds = 0.6;

    // The value to show from `time` on (game seconds).
    void Set(double value, double time);
    double Shown(double time) const;
    double value() const { return _to; }

private:
    bool _set = false;
    double _from = 0.0;
    double _to = 0.0;
    double _start = 0.0;
};
