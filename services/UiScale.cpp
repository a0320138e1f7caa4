#include "services/UiScale.h"

#include <algorithm>
#include <cmath>

#include "platform/storage/StoredSettings.h"

namespace {

constexpr float kReferenceWidth = 1280.f;
constexpr float kReferenceHeight = 720.f;
constexpr float kReferenceDpi = 96.f;
constexpr float kStep = 0.25f;

}  // namespace

float UiScale::Chosen() { return platform::StoredSettings::Current().GetFloat(kSetting, 0.f); }

void UiScale::Choose(float scale) { platform::StoredSettings::Current().SetFloat(kSetting, scale); }

float UiScale::Next(float scale) {
    for (std::size_t i = 0; i + 1 < kChoices.size(); ++i)
        if (kChoices[i] == scale) return kChoices[i + 1];
    return kChoices.front();
}

float UiScale::Automatic(int width, int height, float dpi) {
    const float bySize = std::min(static_cast<float>(width) / kReferenceWidth, static_cast<float>(height) / kReferenceHeight);
    const float byDensity = dpi > 0.f ? dpi / kReferenceDpi : 1.f;
    const float wanted = std::max({1.f, bySize, byDensity});
    return std::floor(wanted / kStep) * kStep;
}

float UiScale::ForWindow(int width, int height, float dpi) {
    const float chosen = Chosen();
    return chosen > 0.f ? chosen : Automatic(width, height, dpi);
}
