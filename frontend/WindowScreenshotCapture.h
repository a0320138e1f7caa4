#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "platform/services/ScreenshotCapture.h"

struct SDL_Renderer;

namespace frontend {

class FrameObjects;
class SceneView;

// The window's screenshots: a capture asked for during a frame is drawn when that frame is drawn, once per
// configured resolution, into a texture of its own through the around view's camera (the park camera when the
// around view is closed), so the screens are not in the picture and every size is sharp. PNG files are
// written with stb.
class WindowScreenshotCapture : public platform::ScreenshotCapture {
public:
    void CaptureAllResolutions(std::function<void()> captureEnd) override;
    std::shared_ptr<const platform::CapturedImage> FirstActiveImage() const override;
    std::vector<std::filesystem::path> ExportAll() override;

    // Called by the frame's drawing; does the asked-for capture, if any.
    void DrawPending(SDL_Renderer* renderer, SceneView& scene, const FrameObjects& objects, int windowWidth,
                     int windowHeight);

private:
    struct Shot {
        Resolution resolution;
        std::shared_ptr<const platform::CapturedImage> image;
    };
    std::vector<std::function<void()>> _waiting;
    std::vector<Shot> _shots;
};

}  // namespace frontend
