/*
 * Takes screenshots by drawing the scene into off-screen textures, one for each listed resolution.
 * CaptureAllResolutions only queues a callback; DrawPending, which is given the renderer, later
 * makes the shots and posts the callbacks to the main thread. The pixels stay in _shots until the
 * next capture, and FirstActiveImage and ExportAll read them from there. Called before that
 * drawing, those two still see the earlier shots.
 */
#include "frontend/WindowScreenshotCapture.h"

#include <SDL.h>
#include <stb_image_write.h>

#include <ctime>

#include "frontend/AroundView.h"
#include "frontend/SceneView.h"
#include "platform/Log.h"
#include "platform/engine/Camera.h"
#include "platform/engine/Clock.h"
#include "platform/engine/MainThread.h"

namespace frontend {

namespace {

std::shared_ptr<platform::CapturedImage> DrawShot(SDL_Renderer* renderer, SceneView& scene, platform::Camera& camera,
                                                  const FrameObjects& objects, int width, int height) {
    SDL_Texture* target =
        SDL_CreateTexture(renderer, SDL_PIXELFORMAT_ABGR8888, SDL_TEXTUREACCESS_TARGET, width, height);
    if (target == nullptr) {
        platform::Log::Warning(std::string("no screenshot at this size: ") + SDL_GetError());
        return nullptr;
    }
    // Remembered so that drawing can go on where it was once the shot is done.
    SDL_Texture* previous = SDL_GetRenderTarget(renderer);
    SDL_SetRenderTarget(renderer, target);
    SDL_SetRenderDrawColor(renderer, 40, 70, 45, 255);
    SDL_RenderClear(renderer);
    scene.DrawView(camera, {0, 0, width, height}, objects);
    auto image = std::make_shared<platform::CapturedImage>();
    image->width = width;
    image->height = height;
    // Four bytes a pixel, multiplied as size_t so that a large size cannot overflow int: 1920 by
    // 1080 takes 8294400 bytes.
    image->rgba.resize(static_cast<size_t>(width) * static_cast<size_t>(height) * 4);
    // SDL reads from the current render target, so this has to come before the old target is put
    // back.
    const bool read =
        SDL_RenderReadPixels(renderer, nullptr, SDL_PIXELFORMAT_ABGR8888, image->rgba.data(), width * 4) == 0;
    SDL_SetRenderTarget(renderer, previous);
    SDL_DestroyTexture(target);
    if (!read) {
        platform::Log::Warning(std::string("the screenshot could not be read: ") + SDL_GetError());
        return nullptr;
    }
    return image;
}

std::string Stamp() {
    const std::time_t seconds = static_cast<std::time_t>(platform::Clock::NowMilliseconds() / 1000);
    std::tm parts{};
    gmtime_r(&seconds, &parts);
    char text[32];
    std::strftime(text, sizeof text, "%Y%m%d-%H%M%S", &parts);
    return text;
}

}  // namespace

void WindowScreenshotCapture::CaptureAllResolutions(std::function<void()> captureEnd) {
    _waiting.push_back(std::move(captureEnd));
}

void WindowScreenshotCapture::DrawPending(SDL_Renderer* renderer, SceneView& scene, const FrameObjects& objects,
                                          int windowWidth, int windowHeight) {
    // Requests that piled up since the last drawing share one set of shots.
    if (_waiting.empty()) return;
    platform::Camera* camera = AroundViewCamera(objects);
    if (camera == nullptr) camera = platform::Camera::main();
    _shots.clear();
    for (const Resolution& resolution : resolutions) {
        // A width or height of zero or less stands for the window's own size.
        const bool windowSize = resolution.width <= 0 || resolution.height <= 0;
        const int width = windowSize ? windowWidth : resolution.width;
        const int height = windowSize ? windowHeight : resolution.height;
        // Without a camera no shot is taken, but the callbacks below are still posted, so nobody
        // is left waiting.
        if (camera != nullptr) _shots.push_back({resolution, DrawShot(renderer, scene, *camera, objects, width, height)});
    }
    for (auto& done : _waiting)
        if (done) platform::MainThread::Post(std::move(done));
    _waiting.clear();
}

std::shared_ptr<const platform::CapturedImage> WindowScreenshotCapture::FirstActiveImage() const {
    // A shot that failed has no image and is passed over for the next active one.
    for (const Shot& shot : _shots)
        if (shot.resolution.active && shot.image) return shot.image;
    return nullptr;
}

std::vector<std::filesystem::path> WindowScreenshotCapture::ExportAll() {
    std::vector<std::filesystem::path> written;
    const std::filesystem::path folder = ExportFolder();
    std::error_code error;
    // With an error code this does not throw; a folder that could not be made shows up as failed
    // writes below.
    std::filesystem::create_directories(folder, error);
    // Made once, so the files of one export carry the same stamp.
    const std::string stamp = Stamp();
    const auto first = FirstActiveImage();
    for (const Shot& shot : _shots) {
        if (!shot.image) continue;
        const auto& image = *shot.image;
        const auto file = folder / ("tuskara-" + stamp + "-" + std::to_string(image.width) + "x" +
                                    std::to_string(image.height) + ".png");
        if (stbi_write_png(file.c_str(), image.width, image.height, 4, image.rgba.data(), image.width * 4) == 0) {
            platform::Log::Warning("the screenshot could not be written to " + file.string());
            continue;
        }
        // The image FirstActiveImage returns is put at the front, whatever its place among the
        // shots. If its file could not be written, another one leads the list.
        if (shot.image == first) written.insert(written.begin(), file);
        else written.push_back(file);
    }
    return written;
}

}  // namespace frontend
