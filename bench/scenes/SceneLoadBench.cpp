// Loading the house the way Continue in the menu does: the scene file read and wired, every
// object woken and started, and the navigation mesh built from its walls. The player waits on
// this behind the loading screen.
#include "platform/core/JsonReader.h"
#include "platform/core/Scene.h"
#include "platform/core/World.h"
#include "platform/navmesh/Navigation.h"
#include "platform/settings/SettingsStore.h"

#include <benchmark/benchmark.h>
#include <memory>
#include <string>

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

// A scene file a player could be given: one object of n keys, none of which a scene knows, so
// that loading it lists faults (the first hundred) and rolls back. It should cost in proportion
// to its size; the library's own reader, kept as the reference, looks each new key up in those
// before it.
std::string objectOfManyKeys(std::int64_t n) {
    std::string text = R"({"objects": [{"name": "K")";
    for (std::int64_t i = 0; i < n; ++i)
        text += ", \"k" + std::to_string(i) + "\": 1";
    return text + "}]}";
}

void ReadObjectOfManyKeys(benchmark::State& state) {
    std::string text = objectOfManyKeys(state.range(0));
    for (auto _ : state) {
        Json doc;
        std::string fault = readJson(text, doc);
        benchmark::DoNotOptimize(fault);
        benchmark::DoNotOptimize(doc);
    }
    state.SetComplexityN(state.range(0));
}

void ReadObjectOfManyKeysWithTheLibrary(benchmark::State& state) {
    std::string text = objectOfManyKeys(state.range(0));
    for (auto _ : state) {
        Json doc = Json::parse(text);
        benchmark::DoNotOptimize(doc);
    }
    state.SetComplexityN(state.range(0));
}

void LoadObjectOfManyKeys(benchmark::State& state) {
    std::string text = objectOfManyKeys(state.range(0));
    World world;
    world.setSettings(std::make_shared<SettingsStore>());
    for (auto _ : state) {
        try {
            world.scenes().addObjects(text, "Keys.json");
        } catch (const SceneError& e) {
            benchmark::DoNotOptimize(e.faults().size());
        }
    }
    state.SetComplexityN(state.range(0));
}

// n siblings, each with a reference by path to another of them: finding each must not walk them all.
void LoadSiblingsReferredToByPath(benchmark::State& state) {
    const std::int64_t n = state.range(0);
    std::string text = R"({"objects": [{"name": "Shelf", "children": [)";
    for (std::int64_t i = 0; i < n; ++i)
        text += (i ? ", " : "") + std::string(R"({"name": "s)") + std::to_string(i) +
                R"(", "components": {"Spawner": {"at": "Shelf/s)" + std::to_string((i * 7919) % n) +
                R"("}}})";
    text += "]}]}";
    World world;
    world.setSettings(std::make_shared<SettingsStore>());
    for (auto _ : state) {
        world.scenes().loadSceneText(text, "Shelf");
        benchmark::DoNotOptimize(world.findAny("Shelf"));
    }
    state.SetComplexityN(n);
}

constexpr std::int64_t kFewestKeys = 1 << 10, kMostKeys = 1 << 17;
BENCHMARK(LoadSiblingsReferredToByPath)
    ->RangeMultiplier(4)
    ->Range(kFewestKeys, 1 << 16)
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true)
    ->Complexity(benchmark::oN);
BENCHMARK(ReadObjectOfManyKeys)
    ->RangeMultiplier(4)
    ->Range(kFewestKeys, kMostKeys)
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true)
    ->Complexity(benchmark::oN);
BENCHMARK(LoadObjectOfManyKeys)
    ->RangeMultiplier(4)
    ->Range(kFewestKeys, kMostKeys)
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true)
    ->Complexity(benchmark::oN);
// Quadratic: stops at 16384 keys (a second and more beyond).
BENCHMARK(ReadObjectOfManyKeysWithTheLibrary)
    ->RangeMultiplier(4)
    ->Range(kFewestKeys, 1 << 14)
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true)
    ->Complexity(benchmark::oNSquared);

} // namespace
} // namespace wendra
