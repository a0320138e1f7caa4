#include "simulation/BillingPointController.h"

#include <cstddef>
#include <utility>
#include <vector>

#include "economy/ExtensionMethods.h"
#include "economy/GameDocument.h"
#include "platform/audio/SoundPlayer.h"
#include "platform/engine/Animator.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/GameTime.h"
#include "platform/widgets/Picture.h"
#include "simulation/Easing.h"
#include "simulation/HumanController.h"
#include "simulation/ParkStats.h"
#include "simulation/TriggerVolume.h"

void BillingPointController::Start() {
    auto* counter = gameObject().GetComponent<TriggerVolume>();
    if (counter == nullptr) counter = &gameObject().AddComponent<TriggerVolume>();
    gameObject().Disposables().Add(counter->ObserveTriggerEnter().Subscribe(
        [this](platform::GameObject* entering) { OnCounterEntered(entering); }));
}

// Only a visitor who stands in a queue is billed: one walking on into the park has paid already, and one
// served here from another lane's queue leaves that queue (see FinishBilling).
void BillingPointController::OnCounterEntered(platform::GameObject* entering) {
    if (billingHumanList.empty()) return;
    HumanController* human = entering != nullptr ? entering->GetComponent<HumanController>() : nullptr;
    if (human != nullptr && (human->minController == nullptr || !human->minController->Holds(*human))) return;
    if (target != nullptr) {
        // Busy: a queue re-laid meanwhile (someone gave up) can walk the next in line onto the counter
        // before the lane is free. It stands there and never enters again, so it is kept for later.
        _steppedOnWhileBusy = human;
        return;
    }
    target = human;
    isProcess = true;
}

// Without this the lane would wait for a newcomer to walk in while its next visitor already stands on the
// counter: a lane stalled for good, its queue giving up behind it.
void BillingPointController::TakeVisitorOnCounter() {
    HumanController* waiting = std::exchange(_steppedOnWhileBusy, nullptr);
    if (waiting == nullptr || !waiting->minController || !waiting->minController->Holds(*waiting)) return;
    const auto* counter = gameObject().GetComponent<TriggerVolume>();
    if (counter == nullptr || !counter->Contains(waiting->transform().position())) return;
    target = waiting;
    isProcess = true;
}

void BillingPointController::Init(int32_t index, bool isactive) {
    idx = index;
    if (barrigateTr != nullptr) barrigateTr->SetActive(!isactive);
    if (!isactive) {
        ExtensionMethods::ChangeLayersRecursively(transform(), kClosedLayer);
        return;
    }
    ExtensionMethods::ChangeLayersRecursively(transform(), kOpenLayer);
    // Opened twice, two loops would bill every visitor twice.
    if (!_billing) _billing = StartCoroutine(CoBilling());
}

platform::Routine BillingPointController::CoBilling() {
    while (true) {
        co_await platform::NextFrame{};
        co_await platform::WaitUntil(
            [this] { return target != nullptr && !billingHumanList.empty() && isProcess; });
        if (!GameDocument::IsBillingPass()) {
            target->SetEHumanState(EHumanState::Billing);
            // Read when the serving starts: an upgrade during a billing counts from the next visitor.
            const float seconds = GameDocument::GetBillingTime(idx);
            if (progressImg != nullptr) StartCoroutine(CoFillProgress(seconds));
            co_await platform::WaitForSeconds(seconds);
        }
        FinishBilling();
        co_await platform::WaitForSeconds(kPauseSeconds);
        RefreshHumanList();
        target = nullptr;
        isProcess = false;
        TakeVisitorOnCounter();
    }
}

void BillingPointController::FinishBilling() {
    HumanController* served = target;
    // Taken first: a visitor with nowhere to walk goes straight back to the pool, which forgets its lane.
    VisitorQueue* home = served->minController;
    served->SetEHumanState(EHumanState::Around);
    Leave(*served);
    if (home != nullptr && home != this && home->Leave(*served)) home->WalkUp();
    GameDocument& document = Singleton<GameDocument>::Instance();
    const double ticket = GameDocument::GetTicketCost();
    document.ChangeGoods(EGoodsType::Gold, ticket);
    document.recentEarnings.Record(platform::Time::time(), ticket);
    platform::SoundPlayer::Current().PlayTicketCoin(platform::Time::time());
    ++ticketsPaid;
    goldTaken += ticket;
    ++ParkStats::Current().visitorsServed;
}

platform::Routine BillingPointController::CoFillProgress(float seconds) {
    const float from = progressImg->fillAmount();
    const double start = platform::Time::time();
    while (platform::Time::time() - start < seconds) {
        const auto share = static_cast<float>((platform::Time::time() - start) / seconds);
        progressImg->SetFillAmount(from + (1.f - from) * EaseOutQuad(share));
        co_await platform::NextFrame{};
    }
    progressImg->SetFillAmount(0.f);
}

// A new destination replaces the visitor's arrival step, so one still on its way to join the queue is made
// to wait there on arrival as it would have been; otherwise it would never count as waiting (no patience, no
// re-queueing when a lane opens).
void BillingPointController::RefreshHumanList() {
    for (std::size_t place = 0; place < billingHumanList.size(); ++place) {
        HumanController* human = billingHumanList[place];
        const bool joining = human->eHumanState == EHumanState::Init;
        human->SetDestination(QueuePlace(place), [human, joining] {
            if (joining && human->eHumanState == EHumanState::Init) human->SetEHumanState(EHumanState::Ready);
            if (human->animator != nullptr) human->animator->SetBool("isWalking", false);
        });
    }
}

void BillingPointController::FollowPurchase(int32_t lane, bool opened) {
    auto& lanes = Singleton<GameDocument>::Instance().billingPointList;
    const auto index = static_cast<std::size_t>(lane - 1);
    if (opened && lane >= 1 && index < lanes.Count()) lanes[index]->Init(lane, true);
    RequeueWaitingVisitors();
}

void BillingPointController::RequeueWaitingVisitors() {
    // A copy: nobody leaves the park here, but the register is not ours to walk while states change.
    const std::vector<HumanController*> visitors(Singleton<GameDocument>::Instance().activeHumanList.begin(),
                                                 Singleton<GameDocument>::Instance().activeHumanList.end());
    for (HumanController* human : visitors) {
        if (human->linenumber > HumanController::kPatientPlaces && human->eHumanState == EHumanState::Ready) {
            human->SetEHumanState(EHumanState::Init);
        }
    }
}
