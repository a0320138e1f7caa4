#pragma once

#include <memory>

#include "platform/engine/Behaviour.h"
#include "platform/services/ScreenshotCapture.h"

namespace platform {

// Shows a captured picture (a screenshot) in its rectangle, which the screen sizes to the picture's scale.
class CapturedPicture : public CopyableBehaviour<CapturedPicture> {
public:
    std::shared_ptr<const CapturedImage> image;
    float scale = 1.f;  // the picture's size on the canvas over its size in pixels
};

}  // namespace platform
