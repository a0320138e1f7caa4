// Navigation: building the park's walkable surface, asking for paths between the park's fixed places, and
// one frame of many visitors walking between them, re-sent somewhere else as soon as they arrive.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <memory>
#include <vector>

#include "platform/engine/Engine.h"
#include "platform/navigation/NavMeshAgent.h"
#include "platform/navigation/NavigationSurface.h"
#include "platform/resources/TextResources.h"
#include "simulation/ParkLayout.h"
#include "tables/ZooTable.h"

namespace {

const ParkLayout& ShippedLayout() {
    static const ParkLayout layout = [] {
        platform::TextResources::SetRoot(TUSKARA_SOURCE_CONTENT_DIR);
        ZooTable zooTable;
        const auto zoo = zooTable.LoadCSV("CSV/zootable");
        return ParkLayout::Load(*zoo);
    }();
    return layout;
}

// Where visitors go: the arrival point, the lanes, the sightseeing points and the exit.
std::vector<platform::Vector3> FixedPlaces(const ParkLayout& layout) {
    std::vector<platform::Vector3> places{layout.Arrival().position, layout.ReturnPoint().position};
    for (const ParkPiece* lane : layout.OfKind(ParkPieceKind::Lane)) places.push_back(lane->position);
    for (const ParkPiece* point : layout.ZooPoints()) places.push_back(point->position);
    return places;
}

// A small fixed-seed generator, so every run walks the same routes.
struct Dice {
    std::uint32_t state = 12345u;
    std::uint32_t Next() {
        state = state * 1664525u + 1013904223u;
        return state >> 8;
    }
    std::size_t Pick(std::size_t count) { return Next() % count; }
    float Offset() {
        return static_cast<float>(static_cast<int>(Next() % 20) - 10);
    }  // -10..9, as a bus drops
};

void BM_BuildParkSurface(benchmark::State& state) {
    const ParkLayout& layout = ShippedLayout();
    int polygons = 0;
    for (auto _ : state) {
        polygons = layout.BuildSurface()->polygonCount();
        benchmark::DoNotOptimize(polygons);
    }
    state.counters["polygons"] = polygons;
}
BENCHMARK(BM_BuildParkSurface)->Unit(benchmark::kMillisecond);

// One path request as SetDestination makes it: from a spot near one fixed place to another fixed place.
void BM_PathBetweenFixedPlaces(benchmark::State& state) {
    const ParkLayout& layout = ShippedLayout();
    const auto surface = layout.BuildSurface();
    const auto places = FixedPlaces(layout);
    Dice dice;
    platform::NavMeshPath path;
    for (auto _ : state) {
        const platform::Vector3 from =
            places[dice.Pick(places.size())] + platform::Vector3{dice.Offset(), 0.f, dice.Offset()};
        benchmark::DoNotOptimize(surface->FindPath(from, places[dice.Pick(places.size())], path));
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_PathBetweenFixedPlaces)->Unit(benchmark::kMicrosecond);

// One engine frame with N walking visitors; arrived ones are sent on to another fixed place in the same
// frame.
void BM_WalkingFrame(benchmark::State& state) {
    const ParkLayout& layout = ShippedLayout();
    const auto surface = layout.BuildSurface();
    surface->MakeCurrent();
    const auto places = FixedPlaces(layout);
    platform::Engine engine;
    platform::GameObject& crowd = engine.CreateGameObject("Visitors");
    Dice dice;
    std::vector<platform::NavMeshAgent*> agents;
    const auto count = static_cast<std::size_t>(state.range(0));
    for (std::size_t i = 0; i < count; ++i) {
        auto& agent =
            engine.CreateGameObject("Visitor", &crowd.transform()).AddComponent<platform::NavMeshAgent>();
        agent.speed = 2.5f + static_cast<float>(dice.Pick(100)) / 40.f;
        agent.stoppingDistance = 0.5f;
        agent.Warp(places[dice.Pick(places.size())] + platform::Vector3{dice.Offset(), 0.f, dice.Offset()});
        agent.SetDestination(places[dice.Pick(places.size())]);
        agents.push_back(&agent);
    }
    std::int64_t resent = 0;
    for (auto _ : state) {
        engine.Step();
        for (platform::NavMeshAgent* agent : agents) {
            if (agent->remainingDistance() <= agent->stoppingDistance) {
                agent->SetDestination(places[dice.Pick(places.size())]);
                ++resent;
            }
        }
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
    state.counters["resent_per_frame"] = benchmark::Counter(static_cast<double>(resent) / state.iterations());
}
BENCHMARK(BM_WalkingFrame)->Arg(100)->Arg(1000)->Arg(5000)->Arg(10000)->Unit(benchmark::kMicrosecond);

}  // namespace
