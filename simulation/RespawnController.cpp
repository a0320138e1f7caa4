/*
 * Sends out buses in an endless loop and turns each arrival into a group of pooled visitors. Init
 * starts the loop, MakeHuman counts the bus and starts its drive as a separate coroutine, and
 * LetOut runs when that drive ends. The loop doesn't wait for the drive, so the interval runs from
 * departure to departure.
 */
#include "simulation/RespawnController.h"
#include "simulation/ParkStats.h"

#include <algorithm>

#include "economy/GameDocument.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/GameTime.h"
#include "platform/engine/Random.h"
#include "player/DataManager.h"
#include "simulation/Easing.h"
#include "simulation/ObjectPoolManager.h"

void RespawnController::Init() {
    StartCoroutine(CoMainRoutine());
}

// The levels are read afresh for every trip, so an upgrade counts from the next bus.
platform::Routine RespawnController::CoMainRoutine() {
    const User& user = Singleton<DataManager>::Instance().USER;
    while (true) {
        MakeHuman(GameDocument::MakeHumanNumber(user.visitorsizelevel.Value()));
        // An initial value of 10 at level 3 waits 7 seconds; the clamp below keeps the wait at 1
        // second or more.
        const double wait = user.visitorfrequencyinitvalue - user.visitorfrequencysizelevel.Value();
        co_await platform::WaitForSeconds(std::max(kShortestWait, wait));
    }
}

void RespawnController::MakeHuman(int32_t count) {
    ++ParkStats::Current().buses;
    ShowLook(count);
    StartCoroutine(CoDrive(count));
}

void RespawnController::ShowLook(int32_t count) {
    const bool large = count >= kLargeBusFrom;
    if (smallcar != nullptr) smallcar->SetActive(!large);
    if (largecar != nullptr) largecar->SetActive(large);
}

// Each call drives from wherever the bus stands now, so a second call on the way makes a second trip.
platform::Routine RespawnController::CoDrive(int32_t count) {
    const platform::Vector3 from = boat != nullptr ? boat->transform().position() : kParkedBus;
    const platform::Vector3 to = transform().position();
    const double start = platform::Time::time();
    // The tiny margin lets a time that rounding left just short of the full drive count as
    // arrived, sparing an extra frame.
    while (platform::Time::time() - start + 1e-9 < kDriveSeconds) {
        const auto share = static_cast<float>((platform::Time::time() - start) / kDriveSeconds);
        if (boat != nullptr)
            boat->transform().SetPosition(platform::Vector3::Lerp(from, to, EaseOutQuad(share)));
        co_await platform::NextFrame{};
    }
    // Parks the bus as the visitors step out. Without a bus object the drive still takes its time
    // and delivers them.
    if (boat != nullptr) boat->transform().SetPosition(kParkedBus);
    LetOut(count);
}

void RespawnController::LetOut(int32_t count) {
    HumanObjectPool& pool = Singleton<ObjectPoolManager>::Instance().Pool();
    for (int32_t i = 0; i < count; ++i) {
        HumanController& human = pool.Rent();
        const platform::Vector3 offset{static_cast<float>(platform::Random::Range(-10, 10)), 0.f,
                                       static_cast<float>(platform::Random::Range(-10, 10))};
        platform::Transform& place = human.transform();
        place.SetPosition(place.position() + offset);
    }
}
