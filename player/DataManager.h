#pragma once

#include "player/User.h"
#include "holders/Singleton.h"

// Owns the player's record.
class DataManager {
    friend class Singleton<DataManager>;

public:
    DataManager(const DataManager&) = delete;
    DataManager& operator=(const DataManager&) = delete;

    User USER;

    // Rebuilds the owned packages from the shop entries the player has obtained. Packages already owned stay.
    void SetPaymentData();

protected:
    DataManager() = default;
};
