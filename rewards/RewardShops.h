#pragma once

#include "player/EPaymentType.h"

// Where the reward screens send a player who wants to buy their way past the ads: the shop's detail dialog.
namespace RewardShops {

// Opens the detail dialog on the first shop entry that grants `package`; nothing when the shop has no such
// entry or the scene no dialog.
void OpenPackage(EPaymentType package);
// The same for the shop entry of `key`.
void OpenEntry(int key);

}  // namespace RewardShops
