#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "platform/OrderedMap.h"
#include "platform/reactive/ReactiveDictionary.h"
#include "platform/reactive/ReactiveProperty.h"
#include "player/ELoginType.h"
#include "player/EPaymentType.h"
#include "tables/ItemTable.h"

// The player's whole progress. A new record holds a new player's starting state, the starting values of the
// saved fields' table (SavedFields.cpp); the saved values are loaded over it after sign-in. Times are UTC
// milliseconds since 1970; 0 means "never".
class User {
public:
    User();

    std::string version = "0.1";             // this build's data version, checked against the published one
    int32_t visitorfrequencyinitvalue = 46;  // seconds between buses before the frequency upgrade
    ELoginType logintype = ELoginType::None;

    platform::ReactiveProperty<std::string> name;  // empty until the player chooses one
    platform::ReactiveProperty<double> gold;
    platform::ReactiveProperty<int32_t> diamond;
    // Owned items by instance id; items are only ever added.
    platform::OrderedMap<std::string, std::shared_ptr<ItemTable::Data>> useritems;
    // Cashier lane (1 to 4) to its level; 0 is a closed lane. Loading replaces the whole dictionary.
    platform::ReactiveDictionary<int32_t, int32_t> billingkeypairs;
    platform::ReactiveProperty<int32_t> visitorsizelevel;
    platform::ReactiveProperty<int32_t> visitorfrequencysizelevel;
    platform::ReactiveProperty<int64_t> offlinetime;
    platform::ReactiveProperty<int32_t> attendday;
    platform::ReactiveProperty<int32_t> attendcount;
    platform::ReactiveProperty<int64_t> attendtime;
    platform::ReactiveProperty<int32_t> doublegoldcount;
    platform::ReactiveProperty<int64_t> doublegoldtime;
    platform::ReactiveProperty<bool> doublegoldgetreward;
    platform::ReactiveProperty<int64_t> adbillingtime;
    platform::ReactiveProperty<int32_t> roulettecount;
    // The steps of a roulette spin the player has watched the ad for and not yet been paid; 0 for none.
    platform::ReactiveProperty<int32_t> roulettespin;
    platform::ReactiveProperty<int32_t> connectionsec;
    // Owned packages; rebuilt from the shop records after loading, never saved itself.
    platform::ReactiveDictionary<EPaymentType, bool> paymentstate;

    // Reads the save file over this record, then calls `complete`.
    void LoadData(std::function<void()> complete);

    static platform::ReactiveDictionary<int32_t, int32_t> StartingLanes();
};
