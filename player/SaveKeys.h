#pragma once

// The keys of the save file. A key's set-aside twin (the key followed by kSetAsideSuffix) keeps the saved
// entries the current tables cannot take, until a later version of the tables knows them again.
struct SaveKeys {
    static constexpr const char* name = "name";
    static constexpr const char* gold = "gold";
    static constexpr const char* diamond = "diamond";
    static constexpr const char* items = "items";
    static constexpr const char* billing = "billing";
    static constexpr const char* visitorsize = "visitorsize";
    static constexpr const char* visitorfrequency = "visitorfrequency";
    static constexpr const char* offlinetime = "offlinetime";
    static constexpr const char* attendday = "attendday";
    static constexpr const char* attendtime = "attendtime";
    static constexpr const char* attendcount = "attendcount";
    static constexpr const char* roulettecount = "roulettecount";
    static constexpr const char* roulettespin = "roulettespin";
    static constexpr const char* adbillingtime = "adbillingtime";
    static constexpr const char* connectionsec = "connectionsec";
    static constexpr const char* doublegoldcount = "doublegoldcount";
    static constexpr const char* doublegoldtime = "doublegoldtime";
    static constexpr const char* doublegoldgetreward = "doublegoldgetreward";
    static constexpr const char* diamondupgrade = "diamondupgrade";
    static constexpr const char* quest = "quest";
    static constexpr const char* shop = "shop";
    static constexpr const char* sequence = "sequence";

    static constexpr const char* kSetAsideSuffix = ".stale";
};
