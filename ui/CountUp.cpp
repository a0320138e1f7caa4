#include "ui/CountUp.h"

void CountUp::Set(double value, double time) {
    // A rise during a count goes on from the number on show, so the count never jumps back.
    const double shown = _set ? Shown(time) : value;
    _from = value > shown ? shown : value;
    _to = value;
    _start = time;
    _set = true;
}

double CountUp::Shown(double time) const {
    const double share = (time - _start) / kSeconds;
    if (share >= 1.0 || share < 0.0) return _to;
    const double eased = 1.0 - (1.0 - share) * (1.0 - share);
    const double shown = _from + (_to - _from) * eased;
    return shown < _to ? shown : _to;
}
