#pragma once

#include <algorithm>

#include "platform/engine/Behaviour.h"
#include "platform/reactive/ReactiveProperty.h"

namespace platform {

// A bar whose value lies between a minimum and a settable maximum (progress bars, gauges, volume sliders).
class Slider : public CopyableBehaviour<Slider> {
public:
    float minValue = 0.f;
    // The player may drag it (a volume); a gauge that only shows progress leaves it off.
    bool interactable = false;

    Slider() = default;
    // A copy takes the bar's range and value, not its listeners.
    Slider(const Slider& other)
        : CopyableBehaviour<Slider>(other),
          minValue(other.minValue),
          interactable(other.interactable),
          _value(other._value.Value()),
          _maxValue(other._maxValue) {}

    float value() const { return _value.Value(); }
    void SetValue(float v) { _value.SetValue(std::clamp(v, minValue, std::max(minValue, _maxValue))); }
    float maxValue() const { return _maxValue; }
    void SetMaxValue(float v) {
        _maxValue = v;
        SetValue(value());
    }
    // The value at `fraction` (0 to 1, cut to that range) of the bar's length, as a drag sets it.
    void SetNormalizedValue(float fraction) {
        SetValue(minValue + std::clamp(fraction, 0.f, 1.f) * (std::max(minValue, _maxValue) - minValue));
    }
    // How full the bar is, 0 to 1.
    float normalizedValue() const {
        const float range = _maxValue - minValue;
        return range <= 0.f ? 0.f : (value() - minValue) / range;
    }

    // The value now, then every change of it (a new maximum that cuts the value is a change too).
    const ReactiveProperty<float>& onValueChanged() const { return _value; }

private:
    ReactiveProperty<float> _value{0.f};
    float _maxValue = 1.f;
};

}  // namespace platform
