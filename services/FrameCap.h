#pragma once

// How often the window draws while the player is looking at it ("framecap" in the settings): 30 or 60
// frames a second, or each time the display shows a new picture (its vertical sync).
enum class FrameCap { Vsync = 0, Thirty = 30, Sixty = 60 };

namespace FrameCaps {

inline constexpr const char* kSetting = "framecap";

// The stored cap; 60 a second when none is stored or the stored number is none of the three.
FrameCap Stored();
void Store(FrameCap cap);
// The options' button goes round 30, 60, vsync.
FrameCap Next(FrameCap cap);

}  // namespace FrameCaps
