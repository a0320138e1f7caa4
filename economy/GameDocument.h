#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>

#include "tables/Singleton.h"

// The game's shared run-time state. So far it carries the scene names of the last scene switch, the
// location of the packed content and the economy's formulas.
class GameDocument {
    friend class Singleton<GameDocument>;

public:
    GameDocument(const GameDocument&) = delete;
    GameDocument& operator=(const GameDocument&) = delete;

    std::string PrevScene;
    std::string CurrentScene;

    // Where the packed content (the art bundles) is found.
    std::string GetDataPath() const;

    // The economy. These read the player record, the tables and the clock and change nothing. A lane
    // number missing from the record's lanes, a diamond upgrade 3 or 4 missing from its table or an owned
    // animal without its zoo record throws std::out_of_range: a content error that stops the calling rule.

    // The owned animals' income per minute plus the park's own 50.
    static double GetGoldPerMinute();
    // Gold one visitor pays at a lane: a quarter of the income per billing time of the slowest lane, plus
    // the ticket upgrade (diamond upgrade 4); twice that while double gold lasts.
    static double GetTicketCost();
    // Seconds lane `idx` (numbered from 1) needs per visitor.
    static float GetBillingTime(int32_t idx);
    // Visitors per minute a lane of `level` serves.
    static double GetCashierTime(int32_t level);
    // Price of opening lane `pos` (at `level` 0) or of raising it from `level`.
    static double GetCashierCost(int32_t pos, int32_t level);
    // Price of the next bus-size upgrade from `level`.
    static double BusArrivedSizeCost(int32_t level);
    // Price of the next bus-frequency upgrade from `level`.
    static double BusFrequencyCost(int32_t level);
    // Visitors a bus of size `level` brings: 4 x level - 3.
    static int32_t MakeHumanNumber(int32_t level);
    // A tenth of the income for the minutes since the player left, at most 120 (600 with the offline
    // package). Not clamped: a clock set back before the leaving time gives a negative amount.
    static double GetOfflineRewardCount();
    // A field shop's takings after `sec` seconds (at most two hours' worth), raised by its diamond upgrade
    // of `level`.
    static double GetShopGold(int32_t level, double sec);
    // The element (lane number - 1) of the lane a new visitor joins, given every lane's queue length in
    // lane order: the open lane with the shortest queue, the lower number on a tie, lane 1 unless another
    // open lane's queue is shorter.
    static std::size_t GetMinBillingPointIndex(std::span<const std::size_t> queueLengths);
    // Whether the advertisement's fast billing is running.
    static bool IsBillingPass();

protected:
    GameDocument() = default;
};
