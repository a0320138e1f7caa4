#include "rewards/attendUI.h"

#include <string>

#include "economy/AttendanceRules.h"
#include "economy/ExtensionMethods.h"
#include "platform/Log.h"
#include "platform/engine/GameObject.h"
#include "platform/ui/ScreenRegistry.h"
#include "player/DataManager.h"
#include "player/SaveLoadController.h"
#include "services/AdsController.h"
#include "tables/TableManager.h"
#include "ui/MessageBoxUtility.h"
#include "ui/TutorialScreen.h"

namespace {

User& Player() { return Singleton<DataManager>::Instance().USER; }

void Show(const char* name) {
    platform::ScreenRegistry::Current().ShowUiElement(name, MessageBoxUtility::kCategory, false, false);
}

}  // namespace

bool attendUI::IsDue() { return AttendanceRules::IsDue(); }

void attendUI::Init() {
    UIBase::Init();
    FillCells();
    auto& bag = gameObject().Disposables();
    if (adBtn != nullptr)
        bag.Add(adBtn->onClick().Subscribe([this](const platform::Unit&) {
            Singleton<AdsController>::Instance().ShowRewarded([this] { AttendProcess(true); });
        }));
    if (getBtn != nullptr)
        bag.Add(getBtn->onClick().Subscribe([this](const platform::Unit&) { AttendProcess(false); }));
}

// Captions are translated again at each show, while the cells are filled in Init.
void attendUI::BeforeShow() {
    UIBase::BeforeShow();
    if (titleText != nullptr) titleText->text = ExtensionMethods::GetTranslateText("attend_title");
    if (getBtnText != nullptr) getBtnText->text = ExtensionMethods::GetTranslateText("attend_get");
    if (adBtnText != nullptr) adBtnText->text = ExtensionMethods::GetTranslateText("attend_ad");
}

void attendUI::AfterShow() {
    UIBase::AfterShow();
    _backKey.Hold([this] { AttendProcess(false); });
}

void attendUI::Hide() {
    UIBase::Hide();
    _backKey.Release();
}

// The checks show the days taken when the park opened; they are not redrawn while the screen is up.
void attendUI::FillCells() {
    const auto& table = Singleton<TableManager>::Instance().AttendTable;
    const int32_t taken = Player().attendday.Value();
    for (size_t i = 0; i < attends.size(); ++i) {
        const auto day = static_cast<int>(i + 1);
        const auto* record = table ? table->find(day) : nullptr;
        if (record == nullptr) {
            platform::Log::Error("the attendance table has no day " + std::to_string(day));
            // Stops at the first missing day, so the cells after it keep what the layout gave
            // them.
            return;
        }
        // With 3 days taken, cells 0 to 2 are checked, which are days 1 to 3.
        attends[i]->Init(**record, static_cast<int32_t>(i) < taken);
    }
}

void attendUI::AttendProcess(bool isads) {
    if (!IsDue()) return;
    const User& user = Player();
    // A player who has never left the park has no takings waiting.
    const bool takingsWait = user.attendcount.Value() != 0 && user.offlinetime.Value() != 0;
    platform::ScreenRegistry::Current().HideUiElement(kName, MessageBoxUtility::kCategory, false, false);
    // The day's diamonds and note come first: the tutorial's welcome waits for them to pass.
    const AttendanceRules::Taken taken = AttendanceRules::Take(isads, true);
    MessageBoxUtility::ShowToastMessage(
        ExtensionMethods::Format(ExtensionMethods::GetTranslateText("attend_msg"), {std::to_string(taken.day)}));
    if (takingsWait) Show("offline");
    else Singleton<SaveLoadController>::Instance().ReleaseLeavingTime();
    if (taken.firstEver) BeginTutorial();
}

void attendUI::BeginTutorial() {
    Show("tutorial");
    const auto elements = platform::ScreenRegistry::Current().GetUiElements("tutorial", MessageBoxUtility::kCategory);
    if (elements.empty()) return;
    if (auto* tutorial = elements.front()->gameObject().GetComponent<TutorialScreen>()) tutorial->StartTutorial();
}
