#pragma once

#include <algorithm>

namespace platform {

// A bar whose value lies between a minimum and a settable maximum (the start screen's progress bar).
class Slider {
public:
    float minValue = 0.f;

    float value() const { return _value; }
    void SetValue(float v) { _value = std::clamp(v, minValue, std::max(minValue, _maxValue)); }
    float maxValue() const { return _maxValue; }
    void SetMaxValue(float v) {
        _maxValue = v;
        SetValue(_value);
    }
    // How full the bar is, 0 to 1.
    float normalizedValue() const {
        const float range = _maxValue - minValue;
        return range <= 0.f ? 0.f : (_value - minValue) / range;
    }

private:
    float _value = 0.f;
    float _maxValue = 1.f;
};

}  // namespace platform
