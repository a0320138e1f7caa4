#include <cmath>
#include <stdexcept>
#include <string>

#include "economy/EconomyArithmetic.h"
#include "economy/GameDocument.h"
#include "player/DataManager.h"

namespace {

int32_t LaneLevel(int32_t lane) {
    const int32_t* level = Singleton<DataManager>::Instance().USER.billingkeypairs.Find(lane);
    if (level == nullptr) {
        throw std::out_of_range("The player's lanes have no cashier lane " + std::to_string(lane));
    }
    return *level;
}

// Visitors per minute at `level`: 12 for a new lane, one more about every five and a half levels.
float VisitorsPerMinute(int32_t level) {
    const float raised = EconomyArithmetic::Rounded(static_cast<float>(level) * 0.18f);
    return EconomyArithmetic::RoundHalfEven(raised + 11.8f);
}

}  // namespace

float GameDocument::GetBillingTime(int32_t idx) {
    return 60.0f / VisitorsPerMinute(LaneLevel(idx));
}

double GameDocument::GetCashierTime(int32_t level) {
    return VisitorsPerMinute(level);
}

double GameDocument::GetCashierCost(int32_t pos, int32_t level) {
    if (level == 0) {
        switch (pos) {
            case 2:
                return 150'000;
            case 3:
                return 1'500'000;
            case 4:
                return 15'000'000;
            default:
                return 15'000;
        }
    }
    // Past level 79 the price leaves the float range and stays infinite: a lane nobody can pay to raise.
    const float exponent = static_cast<float>(level) * 1.09f;
    const float price = 17.0f * EconomyArithmetic::Power(2.71f, exponent);
    return std::ceil(price);
}

std::size_t GameDocument::GetMinBillingPointIndex(std::span<const std::size_t> queueLengths) {
    if (queueLengths.empty()) throw std::out_of_range("There is no cashier lane to join");
    std::size_t best = 0;
    for (std::size_t i = 1; i < queueLengths.size(); ++i) {
        const bool open = LaneLevel(static_cast<int32_t>(i + 1)) != 0;
        if (open && queueLengths[i] < queueLengths[best]) best = i;
    }
    return best;
}
