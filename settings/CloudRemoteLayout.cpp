#include "settings/CloudRemoteLayout.h"

#include <string>

#include "platform/engine/GameObject.h"
#include "platform/ui/UIElement.h"
#include "platform/widgets/Picture.h"
#include "settings/SettingsLook.h"
#include "ui/MessageBoxUtility.h"
#include "ui/ScreenParts.h"

namespace {

using platform::Rect;

// Each rect is x, y, width, height, and the content shares the column from 80 to 640. The two
// kinds fill it as 80 to 350 and 370 to 640, with a gap of 20; the three buttons of 170 fill it
// with gaps of 25. Input rows repeat every 160, as the labels at 400, 560 and 720 show.
constexpr Rect kPanel{40.f, 150.f, 640.f, 980.f};
constexpr Rect kTitle{80.f, 180.f, 560.f, 80.f};
constexpr Rect kWebDav{80.f, 280.f, 270.f, 90.f};
constexpr Rect kFolder{370.f, 280.f, 270.f, 90.f};
constexpr Rect kAddressLabel{80.f, 400.f, 560.f, 50.f};
constexpr Rect kAddress{80.f, 455.f, 560.f, 80.f};
constexpr Rect kUserLabel{80.f, 560.f, 560.f, 50.f};
constexpr Rect kUser{80.f, 615.f, 560.f, 80.f};
constexpr Rect kPasswordLabel{80.f, 720.f, 560.f, 50.f};
constexpr Rect kPassword{80.f, 775.f, 560.f, 80.f};
constexpr Rect kTest{80.f, 930.f, 170.f, 100.f};
constexpr Rect kConnect{275.f, 930.f, 170.f, 100.f};
constexpr Rect kClose{470.f, 930.f, 170.f, 100.f};
constexpr int kAddressLimit = 1024;
// Applies to the user and the password field separately.
constexpr int kAccountLimit = 256;
// Over the sign-in choice that opens it; message boxes and the spinner stay above.
constexpr int kSortingOrder = 150;

void Label(platform::Engine& engine, platform::Transform& parent, const char* name, Rect rect, const char* term,
           cloudremoteUI& ui) {
    ui.texts.Add(AddInkText(engine, parent, name, rect), term);
}

platform::TextInput& Field(platform::Engine& engine, platform::Transform& parent, const char* name, Rect rect,
                           int limit) {
    auto& field = ScreenParts::MakeChild(engine, parent, name, rect).AddComponent<platform::TextInput>();
    field.characterLimit = limit;
    return field;
}

// `ui.kindGroup` must be set before this is called, since the toggle joins it here. The label
// takes the toggle's own rect, so it lies over the whole toggle.
platform::Toggle& Kind(platform::Engine& engine, platform::Transform& parent, const char* name, Rect rect,
                       const char* term, cloudremoteUI& ui) {
    platform::GameObject& object = ScreenParts::MakeChild(engine, parent, name, rect);
    auto& toggle = object.AddComponent<platform::Toggle>();
    toggle.SetGroup(ui.kindGroup);
    ui.texts.Add(ScreenParts::AddText(engine, object.transform(), "label", rect), term);
    return toggle;
}

// `field` is a reference to the component's pointer, filled before the label is registered. The
// button starts with an empty caption, and its term goes to `ui.texts`.
void Button(platform::Engine& engine, platform::Transform& parent, const char* name, Rect rect, const char* term,
            platform::Button*& field, cloudremoteUI& ui) {
    field = &ScreenParts::AddButton(engine, parent, name, rect, "");
    ui.texts.AddLabel(*field, term);
}

}  // namespace

cloudremoteUI& CloudRemoteLayout::Create(platform::Engine& engine, platform::Transform* canvas) {
    platform::GameObject& screen = ScreenParts::MakeScreen(engine, canvas, cloudremoteUI::kName,
                                                           MessageBoxUtility::kCategory, ScreenParts::kFullScreen);
    screen.GetComponent<platform::UIElement>()->sortingOrder = kSortingOrder;
    ScreenParts::Centre(screen, kPanel);
    auto& ui = screen.AddComponent<cloudremoteUI>();
    platform::Transform& root = screen.transform();
    ScreenParts::MakeChild(engine, root, "panel", kPanel).AddComponent<platform::Picture>();
    Label(engine, root, "titleTxt", kTitle, "cloud_title", ui);
    ui.kindGroup = &ScreenParts::MakeChild(engine, root, "kindGroup", kPanel).AddComponent<platform::ToggleGroup>();
    ui.webdavToggle = &Kind(engine, ui.kindGroup->transform(), "webdavToggle", kWebDav, "cloud_kind_webdav", ui);
    ui.folderToggle = &Kind(engine, ui.kindGroup->transform(), "folderToggle", kFolder, "cloud_kind_folder", ui);
    Label(engine, root, "addressTxt", kAddressLabel, "cloud_address", ui);
    ui.addressField = &Field(engine, root, "addressField", kAddress, kAddressLimit);
    ui.credentials = &ScreenParts::MakeChild(engine, root, "credentials", kPanel);
    platform::Transform& account = ui.credentials->transform();
    Label(engine, account, "userTxt", kUserLabel, "cloud_user", ui);
    ui.userField = &Field(engine, account, "userField", kUser, kAccountLimit);
    Label(engine, account, "passwordTxt", kPasswordLabel, "cloud_password", ui);
    ui.passwordField = &Field(engine, account, "passwordField", kPassword, kAccountLimit);
    ui.passwordField->masked = true;
    Button(engine, root, "testBtn", kTest, "cloud_test", ui.testBtn, ui);
    Button(engine, root, "okBtn", kConnect, "cloud_connect", ui.okBtn, ui);
    Button(engine, root, "closeBtn", kClose, "option_close", ui.closeBtn, ui);
    return ui;
}
