// What Wendra's brain costs a fixed step in the house, with the house running around her: the
// world steps as the game does (her eye looking every frame, her agent walking, the physics),
// and only her own step is timed. On her round she walks from waypoint to waypoint; on the chase
// she is after a player with the teddy in the boiler room, whom she can neither see nor reach, so
// that every step takes the chase's stages. The eye's look is timed beside it.
#include "enemy/EnemyAIWendra.h"
#include "enemy/EnemyEye.h"
#include "platform/core/Scene.h"
#include "platform/core/World.h"
#include "platform/settings/SettingsStore.h"

#include <benchmark/benchmark.h>
#include <chrono>
#include <memory>

namespace wendra {
namespace {

constexpr float kStep = 0.02f;

struct House {
    World world;
    EnemyAIWendra* brain = nullptr;
    EnemyEye* eye = nullptr;

    explicit House(bool chase) {
        world.setSettings(std::make_shared<SettingsStore>());
        world.scenes().loadSceneNow("Scene");
        // The day's opening, after which she is awake and on her way.
        world.runFrames(int(23 / kStep), kStep);
        GameObject* wendra = world.findByPath("WendraParent");
        brain = wendra->getComponent<EnemyAIWendra>();
        eye = world.findByPath("WendraParent/WendraEyes")->getComponent<EnemyEye>();
        if (chase) {
            world.findByPath("Player")->transform().setPosition({12.5f, -2.04f, 0.6f});
            brain->playerHaveTeddy = true;
            world.runFrames(5, kStep);
        }
        // Her step is run by the benchmark, not by the loop.
        brain->setEnabled(false);
    }
};

template <class Timed> void run(benchmark::State& state, House& house, Timed timed) {
    using Clock = std::chrono::steady_clock;
    for (auto _ : state) {
        house.world.step(kStep);
        const auto start = Clock::now();
        timed();
        state.SetIterationTime(std::chrono::duration<double>(Clock::now() - start).count());
    }
}

void WendraStep(benchmark::State& state) {
    House house(state.range(0) == 1);
    run(state, house, [&] { house.brain->fixedUpdate(kStep); });
    state.counters["following"] = house.brain->wendraIsFollow ? 1 : 0;
    state.counters["distance"] = house.brain->distanceWaypoint;
}
BENCHMARK(WendraStep)
    ->ArgName("chase")
    ->Arg(0)
    ->Arg(1)
    ->UseManualTime()
    ->Unit(benchmark::kMicrosecond)
    ->Iterations(2000)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);

void WendraStepAndEye(benchmark::State& state) {
    House house(state.range(0) == 1);
    run(state, house, [&] {
        house.brain->fixedUpdate(kStep);
        house.eye->update(kStep);
    });
}
BENCHMARK(WendraStepAndEye)
    ->ArgName("chase")
    ->Arg(0)
    ->Arg(1)
    ->UseManualTime()
    ->Unit(benchmark::kMicrosecond)
    ->Iterations(2000)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);

} // namespace
} // namespace wendra
