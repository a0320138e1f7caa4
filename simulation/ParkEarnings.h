#pragma once

#include <cstdint>
#include <map>
#include <utility>
#include <vector>

class ParkLayout;

// The levels that decide how many visitors come and how fast they are billed.
struct ParkLevels {
    int32_t busSize = 1;
    int32_t busFrequency = 1;
    int32_t busBaseSeconds = 46;
    std::vector<std::pair<int32_t, int32_t>> lanes;  // lane number and level, in lane order

    // The player's levels now.
    static ParkLevels Current();
    // Seconds a lane of `level` needs per visitor, as GameDocument::GetBillingTime gives it.
    static float BillingTime(int32_t level);
    // The billing time of the slowest lane, which sets the ticket price.
    float SlowestBillingTime() const;
};

// What the park really takes in tickets with the player's levels now, worked out from the rules of the
// buses, the queues and the lanes instead of by stepping frames: a bus brings its group every interval, the
// group spreads over the open lanes, each lane serves one visitor per billing time plus its pause and the
// step up of the next in line, and visitors who joined at place 5 or further back give up when their
// patience runs out before their turn. Reads the player's record and the clock, like the formulas.
class ParkEarnings {
public:
    // Seconds a visitor walks from the bus stop to each lane's counter, in lane order.
    explicit ParkEarnings(std::vector<double> walkToCounter) : _walkToCounter(std::move(walkToCounter)) {}
    static ParkEarnings FromLayout(const ParkLayout& layout);

    // Visitors billed per minute, on average over many buses, with the player's levels or with `levels`.
    double ServedPerMinute() const;
    double ServedPerMinute(const ParkLevels& levels) const;
    // Gold per minute the tickets bring: ServedPerMinute x GameDocument::GetTicketCost().
    double EarnedPerMinute() const;
    // Seconds from the park's start to the first ticket: the bus's drive, the walk to lane 1, one billing.
    double FirstTicketSeconds() const;
    // Seconds one lane takes per visitor in a busy queue: billing, pause, the next one stepping up.
    static double LaneCycleSeconds(int32_t laneLevel);

private:
    // The visitors of one group at one lane (places 1 to `visitors`) that are billed before they give up.
    static double BilledOfGroup(int visitors, double cycle, int32_t frequencyLevel);

    std::vector<double> _walkToCounter;
    // Answers by levels: a report asks the same few park levels over and over while animals are raised.
    // The diamond upgrades (walking speed, patience) stay as they were for the cache's life.
    mutable std::map<std::vector<int32_t>, double> _servedByLevels;
};
