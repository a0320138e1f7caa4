#include "app/ParkProps.h"

#include <array>

namespace ParkProps {
namespace {

constexpr float kTree = 26.f;
constexpr float kLamp = 18.f;
constexpr float kBench = 6.f;
constexpr float kBin = 5.f;
constexpr float kBed = 6.f;
constexpr float kPlanter = 8.f;

// The avenue runs from x -240 to -100; the enclosures' gates face it, so its edges carry lamps, benches and
// bins between the sightseeing points (z -10, -110, -210). Trees stand along the ground's fence, flower beds
// along the south walk, and the plaza has its fountain beside the queues, planters at its corners and the
// ticket arch where the bus lets visitors off.
constexpr std::array<Prop, 42> kProps{{
    {"ticketarch", {-170, 0, 448}, 34.f},
    {"fountain", {-276, 0, 320}, 16.f},
    {"planter", {-292, 0, 218}, kPlanter},
    {"planter", {-48, 0, 218}, kPlanter},
    {"planter", {-292, 0, 400}, kPlanter},
    {"planter", {-48, 0, 400}, kPlanter},
    {"planter", {-70, 0, 300}, kPlanter},
    {"lamp", {-232, 0, 128}, kLamp},
    {"lamp", {-108, 0, 128}, kLamp},
    {"lamp", {-232, 0, 28}, kLamp},
    {"lamp", {-108, 0, 28}, kLamp},
    {"lamp", {-232, 0, -72}, kLamp},
    {"lamp", {-108, 0, -72}, kLamp},
    {"lamp", {-232, 0, -172}, kLamp},
    {"lamp", {-108, 0, -172}, kLamp},
    {"bench", {-228, 0, 100}, kBench},
    {"bench", {-112, 0, 100}, kBench},
    {"bench", {-228, 0, -130}, kBench},
    {"bench", {-112, 0, -130}, kBench},
    {"bench", {-228, 0, -232}, kBench},
    {"bench", {-112, 0, -232}, kBench},
    {"bin", {-233, 0, 80}, kBin},
    {"bin", {-107, 0, 80}, kBin},
    {"bin", {-233, 0, -148}, kBin},
    {"bin", {-107, 0, -148}, kBin},
    {"flowerbed", {-400, 0, -306}, kBed},
    {"flowerbed", {-240, 0, -306}, kBed},
    {"flowerbed", {-100, 0, -306}, kBed},
    {"flowerbed", {60, 0, -306}, kBed},
    {"flowerbed", {-420, 0, 40}, kBed},
    {"flowerbed", {80, 0, 40}, kBed},
    {"flowerbed", {-420, 0, -160}, kBed},
    {"flowerbed", {80, 0, -160}, kBed},
    {"parktree", {-445, 0, 440}, kTree},
    {"parktree", {-445, 0, 300}, kTree},
    {"parktree", {-445, 0, 150}, kTree},
    {"parktree", {-445, 0, -60}, kTree},
    {"parktree", {-445, 0, -260}, kTree},
    {"parktree", {105, 0, 440}, kTree},
    {"parktree", {105, 0, 300}, kTree},
    {"parktree", {105, 0, 150}, kTree},
    {"parktree", {105, 0, -60}, kTree},
}};

}  // namespace

std::span<const Prop> All() { return kProps; }

}  // namespace ParkProps
