// Loading the house the way Continue in the menu does: the scene file read and wired, every
// object woken and started, and the navigation mesh built from its walls. The player waits on
// this behind the loading screen.
#include "platform/core/Scene.h"
#include "platform/core/World.h"
#include "platform/navmesh/Navigation.h"
#include "platform/settings/SettingsStore.h"

#include <benchmark/benchmark.h>
#include <memory>

namespace wendra {
namespace {

void LoadTheHouse(benchmark::State& state) {
    std::unique_ptr<World> world;
    for (auto _ : state) {
        state.PauseTiming(); // tearing the last house down is not part of the wait
        world.reset();
        world = std::make_unique<World>();
        world->setSettings(std::make_shared<SettingsStore>());
        state.ResumeTiming();
        world->scenes().loadSceneNow("Scene");
        NavigationSystem::of(*world).ensureMesh(*world);
        benchmark::DoNotOptimize(NavigationSystem::of(*world).hasMesh());
    }
}
BENCHMARK(LoadTheHouse)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(10)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);

} // namespace
} // namespace wendra
