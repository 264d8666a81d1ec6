// A door of the house opening and shutting, as Wendra's navigation pays for it: the open leaf
// cuts the part of her mesh it stands on and gives it back when it is shut. The part was cut out
// of the mesh when it was built, so the step in which that happens switches its polygons off or
// on and plans her way again. Measured in the house itself, against the same step with no door
// moving. Run with --benchmark_repetitions to read medians.
#include "house/OpenCloseDoors.h"
#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "platform/core/World.h"
#include "platform/navmesh/Navigation.h"
#include "platform/settings/SettingsStore.h"

#include <algorithm>
#include <benchmark/benchmark.h>
#include <chrono>
#include <memory>
#include <vector>

namespace wendra {
namespace {

struct House {
    std::unique_ptr<World> world = std::make_unique<World>();
    NavObstacle* door = nullptr;
    std::vector<NavObstacle*> doors; // every door's open leaf that cuts her mesh
    House() {
        world->setSettings(std::make_shared<SettingsStore>());
        world->scenes().loadSceneNow("Scene");
        NavigationSystem::of(*world).ensureMesh(*world);
        // The kitchen's door, on the ground floor between the hall and the kitchen.
        door = world->findByPath("House/Ground/Kitchen/door2/OpenSpace")->getComponent<NavObstacle>();
        for (OpenCloseDoors* d : world->findObjectsOfType<OpenCloseDoors>())
            if (d->Innerdoor) doors.push_back(d->Innerdoor.get());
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

// Every door of the house in turn, opened and shut again. The time above is the mean over the
// doors; a door whose part of the mesh could not be cut out when it was built (too many, or
// overlapping another) rebuilds the tiles under it instead. The median door is timed here, each
// opening and each shutting taking the best of a few runs.
void EveryDoorOpensAndShuts(benchmark::State& state) {
    House& h = house();
    NavigationSystem& nav = NavigationSystem::of(*h.world);
    std::size_t i = 0;
    for (auto _ : state) {
        NavObstacle* d = h.doors[i / 2];
        d->carving = i % 2 == 0;
        nav.fixedStep(*h.world, 0.02f);
        i = (i + 1) % (h.doors.size() * 2);
    }
    std::vector<double> perToggle;
    for (NavObstacle* d : h.doors) {
        for (bool open : {true, false}) {
            double best = 1e30;
            for (int run = 0; run < 5; ++run) {
                d->carving = !open;
                nav.fixedStep(*h.world, 0.02f);
                d->carving = open;
                const auto t0 = std::chrono::steady_clock::now();
                nav.fixedStep(*h.world, 0.02f);
                best = std::min(
                    best,
                    std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - t0).count());
            }
            perToggle.push_back(best);
        }
        d->carving = false;
        nav.fixedStep(*h.world, 0.02f);
    }
    std::sort(perToggle.begin(), perToggle.end());
    state.counters["doors"] = static_cast<double>(h.doors.size());
    state.counters["toggle_median_us"] = perToggle[perToggle.size() / 2];
    state.counters["toggle_max_us"] = perToggle.back();
}
BENCHMARK(EveryDoorOpensAndShuts)->Unit(benchmark::kMicrosecond);

// The kitchen's door opening and shutting while Wendra has an errand across the house, from the
// cellar to the kitchen, standing still so that every toggle makes her plan all that way again.
void DoorOpensOrShutsOnHerWay(benchmark::State& state) {
    House& h = house();
    NavigationSystem& nav = NavigationSystem::of(*h.world);
    auto* her = h.world->find("WendraParent")->getComponent<NavAgent>();
    const float speed = her->speed;
    her->speed = 0;
    her->warp(h.world->find("Nav14")->transform().position());
    her->setDestination(h.world->find("Nav3")->transform().position());
    nav.fixedStep(*h.world, 0.02f);
    for (auto _ : state) {
        h.door->carving = !h.door->carving;
        nav.fixedStep(*h.world, 0.02f);
    }
    state.counters["her_way_m"] = her->remainingDistance();
    state.counters["she_is_on"] = her->isActiveAndEnabled() && her->isOnNavMesh() ? 1 : 0;
    h.door->carving = false;
    her->resetPath();
    her->speed = speed;
    nav.fixedStep(*h.world, 0.02f);
}
BENCHMARK(DoorOpensOrShutsOnHerWay)->Unit(benchmark::kMicrosecond);

void NoDoorMoves(benchmark::State& state) {
    House& h = house();
    NavigationSystem& nav = NavigationSystem::of(*h.world);
    for (auto _ : state)
        nav.fixedStep(*h.world, 0.02f);
}
BENCHMARK(NoDoorMoves)->Unit(benchmark::kMicrosecond);

} // namespace
} // namespace wendra
