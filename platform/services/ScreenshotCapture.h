#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace platform {

// A captured picture: RGBA bytes, row by row from the top.
struct CapturedImage {
    int width = 0;
    int height = 0;
    std::vector<unsigned char> rgba;
};

// The screenshot-capture service: draws the park at each configured resolution and exports the pictures as
// PNG files into the export folder (the player's pictures folder unless set). The window's service draws
// through the around view's camera; headless runs have no picture to take and capture nothing.
class ScreenshotCapture {
public:
    struct Resolution {
        int width = 0;  // 0 x 0: the window's size
        int height = 0;
        bool active = true;
    };

    std::vector<Resolution> resolutions{{0, 0, true}, {1920, 1080, true}};
    std::filesystem::path exportFolder;  // empty: PicturesFolder()

    virtual ~ScreenshotCapture() = default;

    // Captures every configured resolution; `captureEnd` runs once on the main thread when the pictures are
    // there (or when there is nothing to capture with).
    virtual void CaptureAllResolutions(std::function<void()> captureEnd) = 0;
    // The picture of the first active resolution of the last capture, or none.
    virtual std::shared_ptr<const CapturedImage> FirstActiveImage() const = 0;
    // Writes every picture of the last capture as "tuskara-YYYYMMDD-HHMMSS-WxH.png" (UTC) into the export
    // folder and returns the files written, the first active resolution's first.
    virtual std::vector<std::filesystem::path> ExportAll() = 0;

    // $XDG_PICTURES_DIR, else the XDG_PICTURES_DIR line of the user's user-dirs.dirs, else ~/Pictures.
    static std::filesystem::path PicturesFolder();
    std::filesystem::path ExportFolder() const { return exportFolder.empty() ? PicturesFolder() : exportFolder; }

    static ScreenshotCapture& Current();
    // An empty pointer puts the headless service back.
    static void Install(std::unique_ptr<ScreenshotCapture> service);
};

// Headless: no window, no picture.
class NoScreenshotCapture : public ScreenshotCapture {
public:
    void CaptureAllResolutions(std::function<void()> captureEnd) override;
    std::shared_ptr<const CapturedImage> FirstActiveImage() const override { return nullptr; }
    std::vector<std::filesystem::path> ExportAll() override { return {}; }
};

// The share service: hands a picture with a subject and a text to whatever shares on this machine, and says
// what it did, so the screen can tell the player. The headless service only logs what it was given.
class ShareService {
public:
    struct Request {
        std::vector<std::filesystem::path> files;
        std::string subject;
        std::string text;
    };
    struct Outcome {
        bool pathCopied = false;    // the picture's path is on the clipboard
        bool folderOpened = false;  // the desktop opened the picture's folder
    };

    virtual ~ShareService() = default;
    // Tells `done`, on the main thread (perhaps frames later, when an opener has to answer), what was done.
    virtual void Share(const Request& request, std::function<void(Outcome)> done) = 0;

    static ShareService& Current();
    static void Install(std::unique_ptr<ShareService> service);
};

class LoggingShareService : public ShareService {
public:
    // Answers at once that nothing was copied or opened.
    void Share(const Request& request, std::function<void(Outcome)> done) override;
};

}  // namespace platform
