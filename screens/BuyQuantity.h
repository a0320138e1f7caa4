#pragma once

#include <cstdint>
#include <string>

#include "economy/ParkPurchases.h"
#include "platform/engine/Engine.h"
#include "platform/reactive/Subject.h"
#include "platform/reactive/Unit.h"
#include "platform/widgets/Button.h"
#include "platform/widgets/Rect.h"

// How many levels the upgrade buttons of the enclosure, lanes, bus and diamond-upgrade screens buy at a press
// ("buyquantity" in the settings): one, ten, a hundred, or as many as the money on hand pays for. One choice
// for all of them: each screen's toggle goes round the four.
namespace BuyQuantity {

enum class Choice { Max = 0, One = 1, Ten = 10, Hundred = 100 };

inline constexpr const char* kSetting = "buyquantity";

// The stored choice; one level when none is stored or the stored number is none of the four.
Choice Stored();
void Store(Choice choice);
// The toggle goes round x1, x10, x100, max.
Choice Next(Choice choice);
// Announced after every change of the choice, so the screens redraw their prices.
const platform::Subject<platform::Unit>& Changed();

// The levels a press buys now: the chosen count, no more than the purchase has left; for max what the money
// on hand pays for, and at least one (whose press then tells the shortage).
int64_t Levels(const Purchase& purchase);
// A price button's label: the price of those levels and the level they lead to ("1.5 A" over "+10: Lv. 25").
std::string PriceLabel(const Purchase& purchase);

// "quantityBtn", the toggle showing the choice, in the top left corner of `rect`.
platform::Button& AddToggle(platform::Engine& engine, platform::Transform& parent, platform::Rect rect);

}  // namespace BuyQuantity
