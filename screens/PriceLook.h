#pragma once

#include <functional>
#include <string>

#include "platform/engine/GameObject.h"
#include "platform/widgets/Button.h"

// How a gold price button shows whether the player can pay it, and the per-minute gains the park's
// upgrade screens write beside their prices.
namespace PriceLook {

// Dims `button` while the gold falls short of `price`. A press on it still goes through and the shortage box
// tells what is missing and when the park will have earned it.
void Show(platform::Button* button, double price);
// Runs `redraw` at every change of the gold, for as long as `owner` lives.
void FollowGold(platform::GameObject& owner, std::function<void()> redraw);
// A per-minute gain as the screens write it: one decimal, two below 1, trailing zeros dropped ("5.3", "12",
// "0.03").
std::string Figure(double value);

}  // namespace PriceLook
