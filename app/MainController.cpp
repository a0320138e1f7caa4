#include "app/MainController.h"

#include <algorithm>
#include <chrono>
#include <string>

#include "app/ParkReload.h"
#include "economy/ExtensionMethods.h"
#include "economy/GameDocument.h"
#include "economy/ParkPurchases.h"
#include "economy/TimeZoneUtility.h"
#include "platform/engine/GameTime.h"
#include "platform/engine/Random.h"
#include "platform/ui/ScreenRegistry.h"
#include "player/DataManager.h"
#include "player/SaveLoadController.h"
#include "services/LocalNotification.h"
#include "simulation/AnimalModels.h"
#include "simulation/BillingPointController.h"
#include "simulation/BoxCollider.h"
#include "simulation/HumanObjectPool.h"
#include "simulation/ObjectPoolManager.h"
#include "simulation/ParkStats.h"
#include "simulation/RespawnController.h"
#include "simulation/ZooPlaneController.h"
#include "tables/TableManager.h"
#include "ui/MessageBoxUtility.h"
#include "ui/UIBase.h"

namespace {

constexpr const char* kCategory = "SceneMain";

void ShowScreen(const std::string& name) { platform::ScreenRegistry::Current().ShowUiElement(name, kCategory, false, false); }

bool IsLaterUtcDay(int64_t later, int64_t earlier) {
    using std::chrono::floor;
    using Days = std::chrono::days;
    return floor<Days>(TimeZoneUtility::GetMilliTimeToUtc(later)) > floor<Days>(TimeZoneUtility::GetMilliTimeToUtc(earlier));
}

}  // namespace

void MainController::Start() {
    GameDocument& document = Singleton<GameDocument>::Instance();
    document.StopSound();
    document.PlaySound("Background");
    LocalNotification::CancelAllNotification();
    for (UIBase* screen : gameObject().engine().FindObjectsOfType<UIBase>()) screen->Init();
    document.IsCompleteLoadedUI.SetValueAndForceNotify(true);
    ParkStats::Current().Reset();
    document.recentEarnings.Begin(platform::Time::time());
    if (!layoutError) {
        FillPool();
        RegisterLanes();
        RegisterEnclosures();
        PlaceAnimals();
    }
    OpenFirstScreens();
    StartCoroutine(ConnectTimer());
    platform::ScreenRegistry::Current().HideUiElement("screen", kCategory, false, false);
    TellSaveProblems();
}

// The registers point into this scene; they must not outlive it.
void MainController::OnDestroy() {
    GameDocument& document = Singleton<GameDocument>::Instance();
    document.billingPointList.Clear();
    document.activeHumanList.Clear();
    document.zooList.clear();
    Singleton<ObjectPoolManager>::Instance().humanObjectPool.reset();
}

void MainController::FillPool() {
    Singleton<ObjectPoolManager>::Instance().humanObjectPool = std::make_unique<HumanObjectPool>(humanParent, humanObject);
    StartCoroutine(CoFillPool());
}

platform::Routine MainController::CoFillPool() {
    co_await Singleton<ObjectPoolManager>::Instance().Pool().PreloadAsync(20, 2);
    if (RespawnController* spawner = RespawnController::Instatnce()) spawner->Init();
}

void MainController::RegisterLanes() {
    GameDocument& document = Singleton<GameDocument>::Instance();
    auto& lanes = Singleton<DataManager>::Instance().USER.billingkeypairs;
    document.billingPointList.Clear();
    ParkPurchases::SetLaneHook(&BillingPointController::FollowPurchase);
    for (size_t j = 0; j < billingpoints.size(); ++j) {
        const auto number = static_cast<int32_t>(j + 1);
        // A lane the saved map lacks is a closed lane: the prices and the visitors' lane choice read every lane.
        if (lanes.Find(number) == nullptr) lanes.Set(number, 0);
        billingpoints[j]->Init(number, *lanes.Find(number) != 0);
        document.billingPointList.Add(billingpoints[j]);
    }
}

void MainController::RegisterEnclosures() {
    GameDocument& document = Singleton<GameDocument>::Instance();
    const auto& zooTable = Singleton<TableManager>::Instance().ZooTable;
    document.zooList.clear();
    for (ZooPlaneController* enclosure : gameObject().engine().FindObjectsOfType<ZooPlaneController>()) {
        const int key = std::stoi(enclosure->gameObject().name);
        enclosure->Init();
        const auto* record = zooTable ? zooTable->find(key) : nullptr;
        enclosure->zoo.SetValueAndForceNotify(record != nullptr ? *record : nullptr);
        document.zooList.insert_or_assign(key, enclosure);
    }
}

// Every ten levels an owned animal shows one more of its kind, at most four, at random spots of its enclosure.
void MainController::PlaceAnimals() {
    GameDocument& document = Singleton<GameDocument>::Instance();
    for (const auto& [id, item] : Singleton<DataManager>::Instance().USER.useritems) {
        if (item->type != EItemType::Zoo) continue;
        ZooPlaneController** enclosure = document.zooList.find(item->key);
        if (enclosure == nullptr) continue;
        const int32_t count = ZooPlaneController::AnimalCount(item->level);
        (*enclosure)->animalcount = count;
        for (int32_t i = 0; i < count; ++i) {
            const std::string model = item->zooTable ? item->zooTable->name : item->name;
            auto& animal = AnimalModels::Make(*animalParent, model, item->key, (*enclosure)->RandomSpot());
            animal.transform().localEulerAngles.y = static_cast<float>(platform::Random::Range(0, 90));
        }
    }
}

void MainController::OpenFirstScreens() {
    const User& user = Singleton<DataManager>::Instance().USER;
    if (user.name.Value().empty()) ShowScreen("inputname");
    const int64_t attended = user.attendtime.Value();
    if (attended == 0 || IsLaterUtcDay(TimeZoneUtility::GetNowMilliTime(), attended)) {
        ShowScreen("attend");  // which offers the offline takings after it
    } else if (user.offlinetime.Value() != 0) {
        ShowScreen("offline");
    } else {
        Singleton<SaveLoadController>::Instance().ReleaseLeavingTime();  // no takings to wait for
    }
}

platform::Routine MainController::ConnectTimer() {
    auto& seconds = Singleton<DataManager>::Instance().USER.connectionsec;
    while (true) {
        co_await platform::WaitForSeconds(1.0);
        seconds.SetValue(seconds.Value() + 1);
    }
}

namespace {

std::string Told(const char* term, std::vector<std::string> arguments) {
    return ExtensionMethods::Format(ExtensionMethods::GetTranslateText(term), std::move(arguments));
}

// One box after the other, each shown when the one before is closed.
void ShowInTurn(std::vector<std::string> texts) {
    if (texts.empty()) return;
    const std::string first = texts.front();
    texts.erase(texts.begin());
    MessageBoxUtility::ShowMessage_OK(first, [rest = std::move(texts)] { ShowInTurn(rest); });
}

// A save that could not be read at all: where it went, when it could be moved aside (the reasons are in the
// log and mean nothing to a player); otherwise the whole problem, since nothing will be saved over it.
std::string UnreadableText(const std::string& problem) {
    if (const auto& aside = Singleton<SaveLoadController>::Instance().file().SetAsideAs())
        return Told("save_unreadable_kept_msg", {aside->string()});
    return Told("save_unreadable_msg", {problem});
}

// A write that failed. When the game itself holds writes back to keep the file in storage whole, the player
// is told so and what to do about it, rather than that the folder cannot be written.
std::string UnsavedText(const std::string& reason) {
    const auto& file = Singleton<SaveLoadController>::Instance().file();
    const auto& held = file.WritesHeldBack();
    if (!held) return Told("save_unwritable_msg", {reason});
    const char* term =
        held->why == platform::SaveFile::HeldBack::Why::Unmovable ? "save_heldback_msg" : "save_nocopy_msg";
    return Told(term, {file.Path().string(), file.Path().parent_path().string()});
}

}  // namespace

// What a cloud load that built the park again has to tell; then, once per run, a file kept aside whole, keys
// set back to their starting values, or a data folder that cannot be written; and again whenever writing
// starts to fail later, so no one plays on believing the park is safe.
void MainController::TellSaveProblems() {
    auto& saves = Singleton<SaveLoadController>::Instance();
    std::vector<std::string> texts;
    if (auto loaded = Singleton<ParkReload>::Instance().TakeTold()) texts.push_back(std::move(*loaded));
    if (const auto problem = saves.TakeLoadProblem()) texts.push_back(UnreadableText(*problem));
    if (const auto reset = saves.TakeResetReport())
        texts.push_back(Told(reset->kept ? "save_keys_reset_msg" : "save_keys_reset_nocopy_msg", {reset->keys, reset->keptAs}));
    if (const auto& unwritable = saves.WriteProblem()) texts.push_back(UnsavedText(*unwritable));
    ShowInTurn(std::move(texts));
    _syncFailures = saves.SyncFailed().Subscribe([](const std::string& reason) { ShowInTurn({UnsavedText(reason)}); });
}
