#include "simulation/ParkEarnings.h"

#include <algorithm>
#include <cmath>

#include "economy/DiamondUpgradeFormulas.h"
#include "economy/GameDocument.h"
#include "player/DataManager.h"
#include "simulation/BillingPointController.h"
#include "simulation/HumanController.h"
#include "simulation/ParkLayout.h"
#include "simulation/RespawnController.h"

namespace {

constexpr double kFrame = 1.0 / 60.0;  // a lane notices its next visitor on the frame after it arrives
constexpr double kBilledPlaceSlack = 0.2;  // the first in line meets the counter just before its spot

User& Player() {
    return Singleton<DataManager>::Instance().USER;
}

double WalkingSpeed() {
    const auto level = DiamondUpgradeFormulas::GetUpgrade(DiamondUpgradeFormulas::kWalkSpeedKey).level;
    return HumanController::kParkWalkingSpeed + 0.1 * level;
}

// The patience a visitor draws: whole seconds from max(10, frequency level) up to 30 (one of the bounds
// left out), then the diamond upgrade's share on top. Returns the share of visitors whose patience lasts
// longer than `seconds`.
double ShareStillWaiting(double seconds, int32_t frequencyLevel) {
    const int32_t level = std::max(10, frequencyLevel);
    const int lo = std::min(30, level);
    const int hi = std::max(30, level);
    const float share = DiamondUpgradeFormulas::GetStat(
        DiamondUpgradeFormulas::GetUpgrade(DiamondUpgradeFormulas::kPatienceKey));
    const int count = std::max(1, hi - lo);
    int waiting = 0;
    for (int drawn = lo; drawn < lo + count; ++drawn) {
        const int patience = drawn + static_cast<int>(std::floor(share * static_cast<float>(drawn)));
        if (patience > seconds) ++waiting;
    }
    return static_cast<double>(waiting) / count;
}

}  // namespace

ParkLevels ParkLevels::Current() {
    const User& user = Player();
    ParkLevels levels{user.visitorsizelevel.Value(), user.visitorfrequencysizelevel.Value(),
                      user.visitorfrequencyinitvalue, {}};
    for (const auto& [lane, level] : user.billingkeypairs) levels.lanes.emplace_back(lane, level);
    return levels;
}

float ParkLevels::BillingTime(int32_t level) {
    return 60.0f / static_cast<float>(GameDocument::GetCashierTime(level));
}

float ParkLevels::SlowestBillingTime() const {
    int32_t slowest = lanes.empty() ? 0 : lanes.front().second;
    for (const auto& [lane, level] : lanes) slowest = std::min(slowest, level);
    return BillingTime(slowest);
}

ParkEarnings ParkEarnings::FromLayout(const ParkLayout& layout) {
    const platform::Vector3 arrival = layout.Arrival().position;
    std::vector<double> walks;
    for (const ParkPiece* lane : layout.OfKind(ParkPieceKind::Lane)) {
        const double dx = lane->position.x - arrival.x;
        const double dz = lane->position.z - arrival.z;
        // The counter is met at the edge of the lane's box.
        const double distance = std::max(0.0, std::hypot(dx, dz) - lane->size.z / 2.0);
        walks.push_back(distance / HumanController::kParkWalkingSpeed);
    }
    return ParkEarnings(std::move(walks));
}

double ParkEarnings::LaneCycleSeconds(int32_t laneLevel) {
    const double stepUp = (BillingPointController::kPlaceSpacing - BillingPointController::kPlaceSpacing * 0.4) /
                          WalkingSpeed();
    return ParkLevels::BillingTime(laneLevel) + BillingPointController::kPauseSeconds + stepUp + kFrame;
}

// The visitor at place p starts being billed (p - 1) cycles after the first, and began waiting earlier
// than the first reached the counter, by the (p - 1) steps of ten units it did not have to walk (the queue
// runs back towards the bus stop); from place 5 on it stays only if its patience outlasts the difference.
double ParkEarnings::BilledOfGroup(int visitors, double cycle, int32_t frequencyLevel) {
    const double walkPerPlace = BillingPointController::kPlaceSpacing / WalkingSpeed();
    double billed = 0.0;
    for (int place = 1; place <= visitors; ++place) {
        if (place <= HumanController::kPatientPlaces) {
            billed += 1.0;
            continue;
        }
        const double waited = (place - 1) * (cycle + walkPerPlace) - kBilledPlaceSlack;
        const double share = ShareStillWaiting(waited, frequencyLevel);
        if (share <= 0.0) break;
        billed += share;
    }
    return billed;
}

double ParkEarnings::ServedPerMinute() const {
    return ServedPerMinute(ParkLevels::Current());
}

double ParkEarnings::ServedPerMinute(const ParkLevels& levels) const {
    std::vector<int32_t> key{levels.busSize, levels.busFrequency, levels.busBaseSeconds};
    for (const auto& [lane, level] : levels.lanes) key.insert(key.end(), {lane, level});
    if (const auto known = _servedByLevels.find(key); known != _servedByLevels.end()) return known->second;
    const double interval = std::max(1, levels.busBaseSeconds - levels.busFrequency);
    const int group = GameDocument::MakeHumanNumber(levels.busSize);
    std::vector<int32_t> open;  // the open lanes' levels; lane 1 takes visitors whatever its level
    for (const auto& [lane, level] : levels.lanes)
        if (level != 0 || lane == 1) open.push_back(level);
    // One after another, the group's visitors join the shortest queue, the lower lane on a tie: in turn.
    double billed = 0.0;
    const int lanes = static_cast<int>(open.size());
    for (int i = 0; i < lanes; ++i) {
        const int visitors = group / lanes + (i < group % lanes ? 1 : 0);
        const double cycle = LaneCycleSeconds(open[static_cast<size_t>(i)]);
        billed += std::min(BilledOfGroup(visitors, cycle, levels.busFrequency), interval / cycle);
    }
    const double served = billed * 60.0 / interval;
    _servedByLevels.emplace(std::move(key), served);
    return served;
}

double ParkEarnings::EarnedPerMinute() const {
    return ServedPerMinute() * GameDocument::GetTicketCost();
}

double ParkEarnings::FirstTicketSeconds() const {
    const double walk = _walkToCounter.empty() ? 0.0 : _walkToCounter.front();
    return RespawnController::kDriveSeconds + walk + GameDocument::GetBillingTime(1) + kFrame;
}
