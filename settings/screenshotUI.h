#pragma once

#include <filesystem>
#include <memory>

#include "platform/engine/Engine.h"
#include "platform/engine/Routine.h"
#include "platform/services/ScreenshotCapture.h"
#include "platform/widgets/Button.h"
#include "platform/widgets/CapturedPicture.h"
#include "platform/widgets/RectArea.h"
#include "settings/TranslatedTexts.h"
#include "ui/UIBase.h"

// The screenshot screen ("screenshot", opened from the around view): captures the view as it opens, shows the
// whole picture fitted inside the frame over a dimmed backdrop, and saves or shares it.
class screenshotUI : public UIBase {
public:
    static constexpr const char* kName = "screenshot";

    platform::RectArea* imageContainer = nullptr;  // the frame
    platform::CapturedPicture* texture = nullptr;  // the picture, sized and centred in the frame
    platform::Button* twitterBtn = nullptr;        // share
    platform::Button* instagramBtn = nullptr;      // saves too: there is no such application on the desktop
    platform::Button* saveBtn = nullptr;
    platform::Button* closeBtn = nullptr;
    TranslatedTexts texts;

    void Init() override;
    void AfterShow() override;

    void Capture();
    // The capture is there: show its first active picture, whole, as large as the frame holds it.
    void OnCaptureEnd();

    static screenshotUI& Create(platform::Engine& engine, platform::Transform* canvas);

private:
    platform::Routine TakeSSAndShare();
    // Tells the player where the shared picture went and whether its folder opened.
    static void TellShared(const std::filesystem::path& file, platform::ShareService::Outcome done);
    void Save();

    // Answers of a capture that come after the screen is gone find this expired.
    std::shared_ptr<screenshotUI*> _alive = std::make_shared<screenshotUI*>(this);
};
