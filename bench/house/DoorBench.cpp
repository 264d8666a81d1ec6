// A door of the house opening and shutting, as Wendra's navigation pays for it: the open leaf
// cuts the part of her mesh it stands on and gives it back when it is shut, and the step in which
// that happens rebuilds the tiles under it and plans her way again. Measured in the house itself,
// against the same step with no door moving. Run with --benchmark_repetitions to read medians.
#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "platform/core/World.h"
#include "platform/navmesh/Navigation.h"
#include "platform/settings/SettingsStore.h"

#include <benchmark/benchmark.h>
#include <memory>

namespace wendra {
namespace {

struct House {
    std::unique_ptr<World> world = std::make_unique<World>();
    NavObstacle* door = nullptr;
    House() {
        world->setSettings(std::make_shared<SettingsStore>());
        world->scenes().loadSceneNow("Scene");
        NavigationSystem::of(*world).ensureMesh(*world);
        // The kitchen's door, on the ground floor between the hall and the kitchen.
        door = world->findByPath("House/Ground/Kitchen/door2/OpenSpace")->getComponent<NavObstacle>();
        world->step(1.0 / 60);
    }
};

House& house() {
    static House h;
    return h;
}

void DoorOpensOrShuts(benchmark::State& state) {
    House& h = house();
    NavigationSystem& nav = NavigationSystem::of(*h.world);
    for (auto _ : state) {
        h.door->carving = !h.door->carving;
        nav.fixedStep(*h.world, 0.02f);
    }
    h.door->carving = false;
    nav.fixedStep(*h.world, 0.02f);
}
BENCHMARK(DoorOpensOrShuts)->Unit(benchmark::kMicrosecond);

void NoDoorMoves(benchmark::State& state) {
    House& h = house();
    NavigationSystem& nav = NavigationSystem::of(*h.world);
    for (auto _ : state)
        nav.fixedStep(*h.world, 0.02f);
}
BENCHMARK(NoDoorMoves)->Unit(benchmark::kMicrosecond);

} // namespace
} // namespace wendra
