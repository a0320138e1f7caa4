#include "simulation/HumanController.h"
#include "simulation/ParkStats.h"

#include <array>
#include <cmath>

#include "economy/DiamondUpgradeFormulas.h"
#include "economy/GameDocument.h"
#include "platform/engine/Animator.h"
#include "platform/engine/SpriteRenderer.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/GameTime.h"
#include "platform/engine/Random.h"
#include "platform/navigation/NavMeshAgent.h"
#include "player/DataManager.h"
#include "simulation/GetMinBillingPoint.h"
#include "simulation/ObjectPoolManager.h"
#include "simulation/ParkPoints.h"
#include "simulation/RespawnController.h"
#include "holders/SceneSingleton.h"

namespace {

constexpr std::array<const char*, 8> kModels{"male_1",   "male_2",   "male_3",   "male_4",
                                             "female_1", "female_2", "female_3", "female_4"};
constexpr const char* kWalking = "isWalking";
// The visitor models are pictures of the item bundle, the second one the start-up loads.
constexpr int kModelBundle = 1;
constexpr float kModelHeight = 14.f;

}  // namespace

void HumanController::Init(const ParkPoints& points) {
    platform::Engine& engine = gameObject().engine();
    zooPoint = points.zooPoints;
    returnPoint = points.returnPoint;
    // Copied from a template, the fields still point at the template's parts: take this visitor's own.
    nav = gameObject().GetComponent<platform::NavMeshAgent>();
    if (nav == nullptr) nav = &gameObject().AddComponent<platform::NavMeshAgent>();
    baseSpeed = nav->speed;
    platform::Transform* ownEmoji = transform().Find("emoji");
    arrivalRoutine = {};  // a copy of a template carries the template's handle, not a routine of its own
    emoji = ownEmoji != nullptr ? &ownEmoji->gameObject() : &engine.CreateGameObject("emoji", &transform());
    emoji->SetActive(false);
    TakeModel();
    DrawPatience();
}

void HumanController::TakeModel() {
    const char* model =
        kModels[static_cast<size_t>(platform::Random::Range(0, static_cast<int>(kModels.size())))];
    platform::GameObject& copy = gameObject().engine().CreateGameObject(model, &transform());
    copy.transform().SetPosition({0.f, 0.f, 0.f});
    copy.AddComponent<platform::Animator>();
    auto& picture = copy.AddComponent<platform::SpriteRenderer>();
    picture.sprite = {model, kModelBundle};
    picture.size = {kModelHeight, kModelHeight, kModelHeight};
    picture.crowd = true;
    animator = nullptr;
    for (platform::Transform* child : transform().children()) {
        animator = child->gameObject().GetComponentInChildren<platform::Animator>(true);
        if (animator != nullptr) break;
    }
}

// Patience in whole seconds, drawn between max(10, bus-frequency level) and 30 with the lower bound included
// and the higher one left out (10 to 29 for a new player, exactly 30 at level 30); the diamond upgrade adds
// its share on top.
void HumanController::DrawPatience() {
    const int32_t level = Singleton<DataManager>::Instance().USER.visitorfrequencysizelevel.Value();
    const int32_t other = std::max(10, level);
    waitSec = platform::Random::Range(std::min(30, other), std::max(30, other));
    const float share = DiamondUpgradeFormulas::GetStat(
        DiamondUpgradeFormulas::GetUpgrade(DiamondUpgradeFormulas::kPatienceKey));
    waitSec += static_cast<int32_t>(std::floor(share * static_cast<float>(waitSec)));
}

void HumanController::Respawn() {
    nav->SetEnabled(false);
    transform().localPosition = {};
    transform().SetPosition(SceneSingleton<RespawnController>::Instatnce()->transform().position());
    nav->SetEnabled(true);
    SetEHumanState(EHumanState::Init);
}

void HumanController::SetEHumanState(EHumanState state) {
    eHumanState = state;
    switch (state) {
        case EHumanState::Init:
            EnterInit();
            break;
        case EHumanState::Ready:
            EnterReady();
            break;
        case EHumanState::Billing:
            StopPatience();
            break;
        case EHumanState::Around:
            EnterAround();
            break;
        case EHumanState::Quit:
            EnterQuit();
            break;
        case EHumanState::Return:
            EnterReturn();
            break;
        case EHumanState::None:
            break;
    }
}

void HumanController::EnterInit() {
    StopPatience();
    if (minController != nullptr) minController->Leave(*this);
    VisitorQueue* lane = GetMinBillingPoint();
    minController = lane;
    ShowEmoji(false);
    linenumber = lane->Join(*this);
    // The counter's trigger is met before its spot is reached, so the first in line may already be billed
    // when it arrives; it then must not start waiting again.
    SetDestination(lane->QueuePlace(static_cast<size_t>(linenumber - 1)), [this] {
        if (eHumanState == EHumanState::Init) SetEHumanState(EHumanState::Ready);
        SetWalking(false);
        Complete = nullptr;
    });
}

void HumanController::EnterReady() {
    readybillingRoutine = StartCoroutine(CoReadyBilling());
}

void HumanController::EnterAround() {
    StopPatience();
    if (zooPoint.empty()) {
        GiveBack();  // nowhere to go in a park without sightseeing points; already logged at set-up
        return;
    }
    const int pick = platform::Random::Range(0, static_cast<int>(zooPoint.size()));
    SetDestination(zooPoint[static_cast<size_t>(pick)]->transform().position(), [this] {
        SetWalking(false);
        SetEHumanState(EHumanState::Quit);
        Complete = nullptr;
    });
}

void HumanController::EnterQuit() {
    StopAllCoroutines();
    GiveBack();
}

void HumanController::EnterReturn() {
    ++ParkStats::Current().visitorsLeft;
    ShowEmoji(true);
    StopPatience();
    if (minController == nullptr) return;
    VisitorQueue* lane = minController;
    lane->Leave(*this);
    if (returnPoint != nullptr) {
        SetDestination(returnPoint->position(), [this] { GiveBack(); });
    } else {
        GiveBack();  // no exit in the park; already logged at set-up
    }
    lane->WalkUp();
}

void HumanController::StopPatience() {
    if (readybillingRoutine) StopCoroutine(readybillingRoutine);
    readybillingRoutine = {};
}

void HumanController::ShowEmoji(bool shown) {
    if (emoji != nullptr) emoji->SetActive(shown);
}

void HumanController::SetWalking(bool walking) {
    if (animator != nullptr) animator->SetBool(kWalking, walking);
}

void HumanController::GiveBack() {
    Singleton<ObjectPoolManager>::Instance().Pool().Return(*this);
}

// The walking-speed upgrade is added to the template's speed, so every visitor walks at the same pace
// however often it has been sent somewhere.
void HumanController::SetDestination(platform::Vector3 pos, std::function<void()> complete) {
    SetWalking(true);
    const int32_t level = DiamondUpgradeFormulas::GetUpgrade(DiamondUpgradeFormulas::kWalkSpeedKey).level;
    nav->speed = baseSpeed + 0.1f * static_cast<float>(level);
    platform::NavMeshPath path;
    nav->CalculatePath(pos, path);
    nav->SetPath(path);
    Complete = std::move(complete);
    // The watch over the old destination ends: a queue that moves up re-sends everyone in it, and each
    // watch left behind would poll every frame until the visitor arrived and then call the arrival again.
    if (arrivalRoutine) StopCoroutine(arrivalRoutine);
    arrivalRoutine = StartCoroutine(CoReachedDestination());
}

platform::Routine HumanController::CoReachedDestination() {
    while (true) {
        co_await platform::WaitForEndOfFrame{};
        if (nav->pathPending() || nav->remainingDistance() > nav->stoppingDistance) continue;
        // A copy: the callback may set a new destination and with it a new Complete.
        if (std::function<void()> arrived = Complete) arrived();
        co_return;
    }
}

platform::Routine HumanController::CoReadyBilling() {
    float waited = 0.f;
    while (true) {
        co_await platform::WaitForEndOfFrame{};
        waited += platform::Time::deltaTime();
        if ((minController != nullptr && linenumber <= kPatientPlaces) || GameDocument::IsBillingPass())
            co_return;
        if (waited > static_cast<float>(waitSec)) {
            SetEHumanState(EHumanState::Return);
            co_return;
        }
    }
}
