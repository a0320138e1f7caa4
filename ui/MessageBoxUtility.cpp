/*
 * Opens message boxes and toasts by name through the screen registry and fills in their text and
 * callbacks. Boxes are shown first and filled afterwards, while toasts are filled first and then
 * shown. If no matching screen is found, the call returns quietly and its callbacks are not run.
 */
#include "ui/MessageBoxUtility.h"

#include <utility>

#include "platform/audio/SoundPlayer.h"
#include "platform/engine/GameObject.h"
#include "platform/localization/Localization.h"
#include "platform/ui/ScreenRegistry.h"
#include "platform/ui/UIElement.h"
#include "ui/ItemGetToastUI.h"
#include "ui/MessageBox_OK.h"
#include "ui/MessageBox_YESNO.h"
#include "ui/ToastUI.h"

namespace {

// The screen behaviour of the first registered element of that name, if there is one.
template <typename Screen>
Screen* FirstScreen(const std::string& name) {
    // Only the first element counts: if it lacks the wanted behaviour the result is null, even
    // when a later element of that name has it.
    const auto elements = platform::ScreenRegistry::Current().GetUiElements(name, MessageBoxUtility::kCategory);
    return elements.empty() ? nullptr : elements.front()->gameObject().template GetComponent<Screen>();
}

// A box's buttons speak the chosen language, which may have changed since the box was built.
void Translate(platform::Button* button, const char* term) {
    // A missing button, label or text component leaves the box as it is, so a box may be built
    // without them.
    if (button == nullptr) return;
    if (platform::Transform* label = button->transform().Find("label"))
        if (auto* text = label->gameObject().GetComponent<platform::Text>())
            text->text = platform::Localization::Translate(term);
}

}  // namespace

void MessageBoxUtility::ShowMessage_OK(const std::string& mainText, std::function<void()> Ok) {
    platform::ScreenRegistry::Current().ShowUiElement("MessageBox_OK", kCategory, true, true);
    auto* box = FirstScreen<MessageBox_OK>("MessageBox_OK");
    if (box == nullptr) return;
    // Ok is handed over on every call, so the box gets the callback that belongs to this message.
    box->ListenForOk(std::move(Ok));
    Translate(box->_okBtn, "box_ok");
    if (box->_mainText != nullptr) box->_mainText->text = mainText;
    platform::SoundPlayer::Current().Play("Error");
}

void MessageBoxUtility::ShowMessage_YESNO(const std::string& mainText, std::function<void()> yes,
                                          std::function<void()> NO) {
    platform::ScreenRegistry::Current().ShowUiElement("MessageBox_YESNO", kCategory, true, true);
    auto* box = FirstScreen<MessageBox_YESNO>("MessageBox_YESNO");
    if (box == nullptr) return;
    // Both answers are handed over together, before the labels and the text are set.
    box->SetData(std::move(yes), std::move(NO));
    Translate(box->_yesBtn, "box_yes");
    Translate(box->_noBtn, "box_no");
    if (box->_mainText != nullptr) box->_mainText->text = mainText;
}

void MessageBoxUtility::ShowToastMessage(const std::string& mainText) {
    auto* toast = FirstScreen<ToastUI>("Toast");
    if (toast == nullptr) return;
    // The text is set before the toast is shown, so it does not open with the previous message.
    toast->SetMessage(mainText);
    platform::ScreenRegistry::Current().ShowUiElement("Toast", kCategory, false, false);
}

void MessageBoxUtility::ShowItemGetToastMessage(std::shared_ptr<ItemTable::Data> item, std::string count) {
    auto* toast = FirstScreen<ItemGetToastUI>("itemgettoast");
    if (toast == nullptr) return;
    // Hidden first so that a toast still up shows again from the start, with its sound.
    if (toast->_uiElement != nullptr) toast->_uiElement->Hide(false);
    // Comes between hiding and showing, so the toast opens with the new item and amount. Showing
    // it then leads to AfterShow, which plays the sound.
    toast->SetData(std::move(item), std::move(count));
    platform::ScreenRegistry::Current().ShowUiElement("itemgettoast", kCategory, false, false);
}
