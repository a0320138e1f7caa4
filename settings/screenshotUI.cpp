#include "settings/screenshotUI.h"

#include <algorithm>

#include "economy/ExtensionMethods.h"
#include "platform/engine/GameObject.h"
#include "platform/ui/ScreenRegistry.h"
#include "platform/widgets/Picture.h"
#include "player/DataManager.h"
#include "ui/MessageBoxUtility.h"
#include "platform/widgets/OnClickAction.h"
#include "settings/ButtonAction.h"
#include "ui/ScreenParts.h"

namespace {

using platform::Rect;

// A wide panel: the picture's frame has a landscape window's proportions, the three buttons stand under it.
constexpr Rect kPanel{0.f, 0.f, 1000.f, 700.f};
constexpr Rect kFrame{20.f, 20.f, 960.f, 540.f};
constexpr Rect kShare{20.f, 590.f, 300.f, 90.f};
constexpr Rect kSave{350.f, 590.f, 300.f, 90.f};
constexpr Rect kClose{680.f, 590.f, 300.f, 90.f};

}  // namespace

void screenshotUI::Init() {
    UIBase::Init();
    // Sharing runs as a coroutine because it has to wait for the end of the frame; a plain call
    // could not.
    OnClick(twitterBtn, [this] { StartCoroutine(TakeSSAndShare()); });
    OnClick(instagramBtn, [this] { Save(); });
    OnClick(saveBtn, [this] { Save(); });
    OnClick(closeBtn, [] { platform::ScreenRegistry::Current().BackButtonEvent(); });
}

void screenshotUI::AfterShow() {
    texts.Translate();
    Capture();
}

void screenshotUI::Capture() {
    if (texture != nullptr) texture->image.reset();  // never the last showing's picture while this one is taken
    // Only a weak reference goes into the callback, so a pending capture does not keep the pointer
    // alive. Once the screen has released _alive, lock gives nothing and the answer is dropped.
    std::weak_ptr<screenshotUI*> alive = _alive;
    platform::ScreenshotCapture::Current().CaptureAllResolutions([alive] {
        if (auto screen = alive.lock()) (*screen)->OnCaptureEnd();
    });
}

void screenshotUI::OnCaptureEnd() {
    if (texture == nullptr || imageContainer == nullptr) return;
    texture->image = platform::ScreenshotCapture::Current().FirstActiveImage();
    auto* area = texture->gameObject().GetComponent<platform::RectArea>();
    if (!texture->image || texture->image->width <= 0 || texture->image->height <= 0 || area == nullptr) return;
    const Rect frame = imageContainer->rect;
    const float width = static_cast<float>(texture->image->width);
    const float height = static_cast<float>(texture->image->height);
    // The whole picture in the frame at its own proportions: a wide one meets the frame's sides, a tall one its
    // top and bottom.
    texture->scale = std::min(frame.width / width, frame.height / height);
    const float shownWidth = width * texture->scale;
    const float shownHeight = height * texture->scale;
    area->rect = {frame.x + (frame.width - shownWidth) / 2.f, frame.y + (frame.height - shownHeight) / 2.f, shownWidth,
                  shownHeight};
}

// The export waits for the end of the frame, so the picture is complete before it is written.
platform::Routine screenshotUI::TakeSSAndShare() {
    co_await platform::WaitForEndOfFrame{};
    const auto files = platform::ScreenshotCapture::Current().ExportAll();
    if (files.empty()) {
        MessageBoxUtility::ShowToastMessage(ExtensionMethods::GetTranslateText("screenshot_fail"));
        co_return;
    }
    const std::string& park = Singleton<DataManager>::Instance().USER.name.Value();
    platform::ShareService::Request request;
    request.files = {files.front()};
    request.subject = park.empty() ? "Tuskara" : park;
    request.text = ExtensionMethods::Format(ExtensionMethods::GetTranslateText("screenshot_share_text"), {request.subject});
    std::weak_ptr<screenshotUI*> alive = _alive;
    platform::ShareService::Current().Share(request, [alive, file = files.front()](platform::ShareService::Outcome done) {
        if (!alive.expired()) TellShared(file, done);
    });
}

// A box rather than a toast: the file manager opening over the game would hide a passing notice.
void screenshotUI::TellShared(const std::filesystem::path& file, platform::ShareService::Outcome done) {
    std::string text = ExtensionMethods::Format(
        ExtensionMethods::GetTranslateText(done.folderOpened ? "screenshot_shared" : "screenshot_folder_failed"),
        {file.string()});
    if (done.pathCopied) text += "<br>" + ExtensionMethods::GetTranslateText("screenshot_path_copied");
    MessageBoxUtility::ShowMessage_OK(text, {});
}

// Exports at once, without the frame wait of sharing, and names the folder of the first file in
// the message.
void screenshotUI::Save() {
    const auto files = platform::ScreenshotCapture::Current().ExportAll();
    MessageBoxUtility::ShowToastMessage(
        files.empty() ? ExtensionMethods::GetTranslateText("screenshot_fail")
                      : ExtensionMethods::Format(ExtensionMethods::GetTranslateText("screenshot_saved"),
                                                 {files.front().parent_path().string()}));
}

screenshotUI& screenshotUI::Create(platform::Engine& engine, platform::Transform* canvas) {
    platform::GameObject& screen =
        ScreenParts::MakeScreen(engine, canvas, kName, MessageBoxUtility::kCategory, ScreenParts::kFullScreen);
    ScreenParts::Centre(screen, kPanel);
    auto& ui = screen.AddComponent<screenshotUI>();
    // A dimmed backdrop that takes every press around the panel, so no tap reaches the view behind it.
    ScreenParts::MakeChild(engine, screen.transform(), "backdrop", ScreenParts::kFullScreen).AddComponent<platform::OnClickAction>();
    ScreenParts::MakeChild(engine, screen.transform(), "panel", kPanel).AddComponent<platform::Picture>();
    platform::GameObject& frame = ScreenParts::MakeChild(engine, screen.transform(), "imageContainer", kFrame);
    ui.imageContainer = frame.GetComponent<platform::RectArea>();
    ui.texture = &ScreenParts::MakeChild(engine, frame.transform(), "texture", kFrame).AddComponent<platform::CapturedPicture>();
    const auto addButton = [&](const char* name, Rect rect, const char* term) {
        platform::Button& button = ScreenParts::AddButton(engine, screen.transform(), name, rect, "");
        ui.texts.AddLabel(button, term);
        return &button;
    };
    ui.twitterBtn = addButton("twitterBtn", kShare, "screenshot_share");
    ui.saveBtn = addButton("saveBtn", kSave, "screenshot_save");
    ui.closeBtn = addButton("closeBtn", kClose, "option_close");
    // The second share button of the phone game has no application to go to here; it is kept, hidden.
    ui.instagramBtn = addButton("instagramBtn", kShare, "screenshot_save");
    ui.instagramBtn->gameObject().SetActive(false);
    return ui;
}
