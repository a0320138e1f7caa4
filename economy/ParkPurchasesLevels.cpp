#include "economy/ParkPurchases.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "economy/GameDocument.h"
#include "economy/ItemFormulas.h"

// Several levels of one purchase: how far it goes, what the levels cost together, what a balance pays for,
// and applying them.

int64_t ParkPurchases::LevelsLeft(const Purchase& purchase) {
    if (!Available(purchase)) return 0;
    constexpr int64_t kTop = std::numeric_limits<int32_t>::max();
    const int64_t level = Level(purchase);
    switch (purchase.kind) {
        case Purchase::Kind::Animal: {
            const auto record = AnimalRecord(purchase.target);
            if (!record->stack) return 1;
            // A new animal arrives at its record's level; every level after is a raise.
            return level == 0 ? 1 + kTop - std::max<int64_t>(1, record->level) : kTop - level;
        }
        case Purchase::Kind::Lane:
            return kTop - level;
        case Purchase::Kind::BusSize:
            return kMaxBusSizeLevel - level;
        case Purchase::Kind::BusFrequency:
            return MaxBusFrequencyLevel() - level;
        case Purchase::Kind::DiamondUpgrade:
            return kMaxDiamondUpgradeLevel - level;
    }
    return 0;
}

// The single price at `level` of the purchases priced by their level alone (not the animals).
double ParkPurchases::PriceAtLevel(const Purchase& purchase, int32_t level) {
    switch (purchase.kind) {
        case Purchase::Kind::Lane:
            return GameDocument::GetCashierCost(purchase.target, level);
        case Purchase::Kind::BusSize:
            return GameDocument::BusArrivedSizeCost(level);
        case Purchase::Kind::BusFrequency:
            return GameDocument::BusFrequencyCost(level);
        case Purchase::Kind::DiamondUpgrade: {
            DiamondShopTable::Data raised = *Upgrade(purchase.target);
            raised.level = level;
            return raised.GetUpgradeCost();
        }
        case Purchase::Kind::Animal:
            break;
    }
    return Price(purchase);
}

double ParkPurchases::Price(const Purchase& purchase, int64_t levels) {
    constexpr double kNever = std::numeric_limits<double>::infinity();
    if (levels <= 0) return 0.0;
    if (levels > LevelsLeft(purchase)) return kNever;
    if (purchase.kind == Purchase::Kind::Animal) {
        if (const auto owned = OwnedAnimal(purchase.target); owned && AnimalRecord(purchase.target)->stack)
            return ItemFormulas::LevelsPrice(*owned, levels);
        const auto record = AnimalRecord(purchase.target);
        return ItemFormulas::GetUpgradeCost(*record) + ItemFormulas::LevelsPrice(*record, levels - 1);
    }
    // The other purchases go a few dozen levels before their price leaves the float range.
    double total = 0.0;
    const int32_t level = Level(purchase);
    for (int64_t i = 0; i < levels && std::isfinite(total); ++i)
        total += PriceAtLevel(purchase, static_cast<int32_t>(level + i));
    return std::isfinite(total) ? total : kNever;
}

int64_t ParkPurchases::Affordable(const Purchase& purchase, double balance, int64_t limit) {
    limit = std::min(limit, LevelsLeft(purchase));
    if (limit <= 0 || !(balance > 0.0)) return 0;
    if (purchase.kind == Purchase::Kind::Animal) {
        if (const auto owned = OwnedAnimal(purchase.target); owned && AnimalRecord(purchase.target)->stack) {
            const int64_t count = ItemFormulas::AffordableLevels(*owned, balance, limit).count;
            // The closed form may afford a level the single price, rounded apart from it, does not.
            return count == 1 && Price(purchase) > balance ? 0 : count;
        }
        const auto record = AnimalRecord(purchase.target);
        const double first = ItemFormulas::GetUpgradeCost(*record);
        if (first > balance) return 0;
        return 1 + ItemFormulas::AffordableLevels(*record, balance - first, limit - 1).count;
    }
    int64_t count = 0;
    const int32_t level = Level(purchase);
    for (double left = balance; count < limit; ++count) {
        const double price = PriceAtLevel(purchase, static_cast<int32_t>(level + count));
        if (!std::isfinite(price) || price > left) break;
        left -= price;
    }
    return count;
}

// An owned animal rises by all its levels at once; a new one is granted, then raised.
void ParkPurchases::ApplyLevels(const Purchase& purchase, int64_t levels) {
    if (purchase.kind == Purchase::Kind::Animal && levels > 1) {
        Apply(purchase);
        if (const auto owned = OwnedAnimal(purchase.target)) owned->level += static_cast<int32_t>(levels - 1);
        return;
    }
    for (int64_t i = 0; i < levels; ++i) Apply(purchase);
}
