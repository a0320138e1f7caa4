#pragma once

#include <vector>

struct ImDrawList;

namespace platform {
class Camera;
class ParkLabel;
}  // namespace platform

namespace frontend {

// Draws the park's labels seen by `camera` on `overlay`; a label shown too small to read is left out.
void DrawParkLabels(const platform::Camera& camera, const std::vector<const platform::ParkLabel*>& labels,
                    ImDrawList& overlay);

}  // namespace frontend
