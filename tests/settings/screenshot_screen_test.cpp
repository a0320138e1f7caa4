#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <optional>
#include <string>

#include "platform/engine/MainThread.h"
#include "platform/services/ScreenshotCapture.h"
#include "player/DataManager.h"
#include "settings/screenshotUI.h"
#include "localization/LocalizationScope.h"
#include "support/TempDir.h"
#include "ui/MessageBox_OK.h"
#include "ui/ScreenFixture.h"
#include "ui/ToastUI.h"

namespace {

using platform::CapturedImage;
using platform::ScreenshotCapture;
using platform::ShareService;

// Stands in for the window's capture: each capture is a picture of the given size, answered on the next frame
// as the window's is, and each export writes one small file per picture into the export folder.
class PictureOfSize : public ScreenshotCapture {
public:
    PictureOfSize(int width, int height) : _width(width), _height(height) {}
    int captures = 0;

    // The image is stored at once but the callback is only posted, so the screen hears of the
    // picture when the main thread's queue runs and not inside this call.
    void CaptureAllResolutions(std::function<void()> captureEnd) override {
        ++captures;
        auto image = std::make_shared<CapturedImage>();
        image->width = _width;
        image->height = _height;
        // Four bytes a pixel, so 160 by 320 gives 204800 bytes, each set to the capture's number.
        image->rgba.assign(static_cast<size_t>(_width * _height * 4), static_cast<unsigned char>(captures));
        _image = image;
        platform::MainThread::Post(std::move(captureEnd));
    }
    std::shared_ptr<const CapturedImage> FirstActiveImage() const override { return _image; }
    // The name carries the capture count: the first capture exports shot-1.png, and exporting
    // twice without a new capture writes the same path.
    std::vector<std::filesystem::path> ExportAll() override {
        const auto file = ExportFolder() / ("shot-" + std::to_string(captures) + ".png");
        testsupport::TempDir::WriteTo(file, "png");
        return {file};
    }

private:
    int _width;
    int _height;
    std::shared_ptr<const CapturedImage> _image;
};

// Remembers the request and answers what it was told to, on the next frame, as an opener's answer comes.
class RememberingShare : public ShareService {
public:
    std::optional<Request>* last = nullptr;
    Outcome* answer = nullptr;
    void Share(const Request& request, std::function<void(Outcome)> done) override {
        *last = request;
        platform::MainThread::Post([done = std::move(done), outcome = *answer] { done(outcome); });
    }
};

struct ScreenshotScreenTest : uitest::StandardScreensFixture {
    testsupport::TempDir pictures;
    PictureOfSize* capture = nullptr;
    std::optional<ShareService::Request> shared;
    ShareService::Outcome answer{true, true};
    screenshotUI* screen = nullptr;
    std::string nameBefore;

    void SetUp() override {
        StandardScreensFixture::SetUp();
        auto fake = std::make_unique<PictureOfSize>(160, 320);  // a tall picture, narrower than the frame
        capture = fake.get();
        capture->exportFolder = pictures.path();
        ScreenshotCapture::Install(std::move(fake));
        auto share = std::make_unique<RememberingShare>();
        share->last = &shared;
        share->answer = &answer;
        ShareService::Install(std::move(share));
        nameBefore = Singleton<DataManager>::Instance().USER.name.Value();
        screen = &screenshotUI::Create(engine, &canvas.transform());
        screen->Init();
    }
    void TearDown() override {
        platform::MainThread::Drain();
        ScreenshotCapture::Install(nullptr);
        ShareService::Install(nullptr);
        Singleton<DataManager>::Instance().USER.name.SetValue(nameBefore);
        StandardScreensFixture::TearDown();
    }

    void OpenAndCapture() {
        Registry().ShowUiElement(screenshotUI::kName, "SceneMain", true, true);
        engine.Step();  // the capture answers on the next frame
    }
};

TEST_F(ScreenshotScreenTest, ThePictureIsShownWholeInsideItsFrameAtItsOwnProportions) {
    OpenAndCapture();
    ASSERT_EQ(capture->captures, 1);
    ASSERT_NE(screen->texture->image, nullptr);
    const platform::Rect frame = screen->imageContainer->rect;
    ASSERT_EQ(frame.width, 960.f);
    ASSERT_EQ(frame.height, 540.f);
    EXPECT_FLOAT_EQ(screen->texture->scale, 540.f / 320.f) << "a tall picture meets the frame's top and bottom";

    Registry().BackButtonEvent();
    OpenAndCapture();
    EXPECT_EQ(capture->captures, 2) << "each showing captures anew";
}

// Pictures of every shape, the window's own among them: each is shown whole, inside the frame, centred, at its
// proportions, and meets the frame on two sides.
TEST_F(ScreenshotScreenTest, EveryShapeOfPictureFitsTheFrame) {
    struct Case {
        int width;
        int height;
        float scale;
    };
    const Case cases[] = {
        {160, 320, 540.f / 320.f},  // tall: as high as the frame
        {1920, 1080, 0.5f},          // the window's shape: the frame exactly
        {1280, 720, 0.75f},
        {2000, 500, 0.48f},          // wide: as wide as the frame
        {800, 600, 0.9f},
    };
    for (const Case& each : cases) {
        SCOPED_TRACE(std::to_string(each.width) + "x" + std::to_string(each.height));
        auto fake = std::make_unique<PictureOfSize>(each.width, each.height);
        capture = fake.get();
        ScreenshotCapture::Install(std::move(fake));
        screen->Capture();
        engine.Step();
        const platform::Rect frame = screen->imageContainer->rect;
        const platform::Rect shown = screen->texture->gameObject().GetComponent<platform::RectArea>()->rect;
        EXPECT_FLOAT_EQ(screen->texture->scale, each.scale);
        EXPECT_FLOAT_EQ(shown.width, each.width * each.scale);
        EXPECT_FLOAT_EQ(shown.height, each.height * each.scale);
        EXPECT_GE(shown.x, frame.x);
        EXPECT_GE(shown.y, frame.y);
        EXPECT_LE(shown.x + shown.width, frame.x + frame.width + 0.01f);
        EXPECT_LE(shown.y + shown.height, frame.y + frame.height + 0.01f);
        EXPECT_FLOAT_EQ(shown.x - frame.x, frame.x + frame.width - shown.x - shown.width) << "centred across";
        EXPECT_FLOAT_EQ(shown.y - frame.y, frame.y + frame.height - shown.y - shown.height) << "centred down";
    }
}

TEST_F(ScreenshotScreenTest, ShareCarriesTheJustExportedPictureWithTheParksName) {
    Singleton<DataManager>::Instance().USER.name.SetValue("Savanna Park");
    OpenAndCapture();
    screen->twitterBtn->Click();
    EXPECT_FALSE(shared.has_value()) << "the export waits for the end of the frame";
    engine.Step();
    ASSERT_TRUE(shared.has_value());
    ASSERT_EQ(shared->files.size(), 1u);
    EXPECT_EQ(shared->files.front(), pictures.path() / "shot-1.png");
    EXPECT_TRUE(std::filesystem::exists(shared->files.front()));
    EXPECT_EQ(shared->subject, "Savanna Park");
    EXPECT_NE(shared->text.find("screenshot_share_text"), std::string::npos);
    EXPECT_EQ(shared->text.find("Hello world"), std::string::npos);
}

// The player is told where the shared picture went, whether its folder opened and whether its path is on the
// clipboard.
TEST_F(ScreenshotScreenTest, ShareSaysWhereThePictureWentAndWhatTheDesktopDid) {
    LocalizationScope texts{{{"English",
                              {{"screenshot_shared", "Saved as {0}, folder opening."},
                               {"screenshot_folder_failed", "Saved as {0}, folder not opened."},
                               {"screenshot_path_copied", "Path copied."}}}}};
    platform::Localization::SetCurrentLanguage("English");
    const std::string file = (pictures.path() / "shot-1.png").string();
    const struct {
        ShareService::Outcome outcome;
        std::string told;
    } cases[] = {
        {{true, true}, "Saved as " + file + ", folder opening.<br>Path copied."},
        {{false, true}, "Saved as " + file + ", folder opening."},
        {{true, false}, "Saved as " + file + ", folder not opened.<br>Path copied."},
        {{false, false}, "Saved as " + file + ", folder not opened."},
    };
    for (const auto& each : cases) {
        SCOPED_TRACE(each.told);
        answer = each.outcome;
        OpenAndCapture();
        screen->twitterBtn->Click();
        engine.Step();  // the export, at the end of the frame
        EXPECT_FALSE(Visible(*screens.messageBoxOk)) << "nothing is told before the desktop answers";
        engine.Step();  // the answer
        ASSERT_TRUE(Visible(*screens.messageBoxOk));
        EXPECT_EQ(screens.messageBoxOk->_mainText->text, each.told);
        screens.messageBoxOk->_okBtn->Click();
        Registry().BackButtonEvent();
        std::filesystem::remove(file);
        capture->captures = 0;  // each case's picture is shot-1.png again
    }
}

TEST_F(ScreenshotScreenTest, SaveExportsIntoThePicturesFolderAndSaysWhere) {
    OpenAndCapture();
    screen->saveBtn->Click();
    // No frame is stepped after the click, so saving has to export within it, unlike sharing,
    // which waits for the end of the frame.
    EXPECT_TRUE(std::filesystem::exists(pictures.path() / "shot-1.png"));
    EXPECT_TRUE(Visible(*screens.toast));
    screen->closeBtn->Click();
    EXPECT_FALSE(Visible(*screen));
}

// The pictures folder of the desktop: the environment's choice, then the user's user-dirs.dirs, then
// ~/Pictures.
TEST(PicturesFolderTest, FollowsTheDesktopsSetting) {
    testsupport::TempDir home;
    // Keeps an unset variable apart from an empty one, so that it can be unset again later. The
    // text is copied because later setenv calls may change what getenv returned.
    const auto keep = [](const char* name) {
        const char* value = std::getenv(name);
        return value != nullptr ? std::optional<std::string>(value) : std::nullopt;
    };
    const auto homeBefore = keep("HOME"), configBefore = keep("XDG_CONFIG_HOME"), picturesBefore = keep("XDG_PICTURES_DIR");
    ::setenv("HOME", home.path().c_str(), 1);
    ::unsetenv("XDG_CONFIG_HOME");
    ::unsetenv("XDG_PICTURES_DIR");
    EXPECT_EQ(ScreenshotCapture::PicturesFolder(), home.path() / "Pictures");
    // The leading comment line has to be skipped and $HOME replaced for the result to be the
    // Bilder folder.
    home.Write(".config/user-dirs.dirs", "# written by xdg-user-dirs-update\nXDG_PICTURES_DIR=\"$HOME/Bilder\"\n");
    EXPECT_EQ(ScreenshotCapture::PicturesFolder(), home.path() / "Bilder");
    ::setenv("XDG_PICTURES_DIR", "/srv/shots", 1);
    // The file still names Bilder here, so this shows that the environment wins over it.
    EXPECT_EQ(ScreenshotCapture::PicturesFolder(), std::filesystem::path("/srv/shots"));
    // The checks above are EXPECTs, which do not end the test, so the variables are put back even
    // when one of them fails.
    const auto restore = [](const char* name, const std::optional<std::string>& value) {
        if (value) ::setenv(name, value->c_str(), 1);
        else ::unsetenv(name);
    };
    restore("HOME", homeBefore);
    restore("XDG_CONFIG_HOME", configBefore);
    restore("XDG_PICTURES_DIR", picturesBefore);
}

}  // namespace
