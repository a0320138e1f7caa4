#pragma once

#include "platform/widgets/Color.h"

// The settings screens' panels are white: their own texts are written in a dark ink (labels on buttons stay
// white on the buttons' orange).
inline constexpr platform::Color kSettingsInk{70, 64, 60, 255};
