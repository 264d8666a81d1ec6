// The whole loss on Normal, as tests/scenarios/day/five-day-loss.wsim plays it: the house loaded,
// the player caught as soon as each day's controls are back, five days and the game over until
// the menu is loaded again. Its wall time is what every run of that script costs; it should stay
// under 10 s (about 130 s of game time at 60 frames a second).
#include "day/playerCaught.h"
#include "day/startNewDay.h"
#include "enemy/EnemyAIWendra.h"
#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "platform/core/World.h"
#include "platform/settings/SettingsStore.h"

#include <benchmark/benchmark.h>
#include <memory>
#include <stdexcept>

namespace wendra {
namespace {

constexpr double kFrame = 1.0 / 60;
constexpr int kLongestWait = 60 * 60; // frames: a minute of game time

template <class Done> void runUntil(World& world, Done done) {
    for (int i = 0; i < kLongestWait; ++i) {
        if (done()) return;
        world.runFrames(1, kFrame);
    }
    throw std::runtime_error("the five days stalled");
}

void LoseFiveDaysOnNormal(benchmark::State& state) {
    for (auto _ : state) {
        World world;
        world.setSettings(std::make_shared<SettingsStore>());
        world.makeCurrent();
        world.scenes().loadSceneNow("Scene");
        world.runFrames(1, kFrame);
        auto& days = *world.findAny("GameController")->getComponent<startNewDay>();
        auto& brain = *world.findAny("WendraParent")->getComponent<EnemyAIWendra>();
        auto& capture = *world.findAny("Player")->getComponent<playerCaught>();
        for (int day = 1; day <= 5; ++day) {
            runUntil(world, [&] { return brain.enabled(); });
            brain.playerGetCaught = true;
            capture.wendraTakePlayer = true;
            runUntil(world, [&] { return days.daysCounter == day + 1; });
        }
        runUntil(world, [&] { return world.scenes().currentName() == "Menu"; });
        state.counters["gameSeconds"] = world.time().time;
    }
}
BENCHMARK(LoseFiveDaysOnNormal)->Unit(benchmark::kMillisecond)->Iterations(1)->Repetitions(3);

} // namespace
} // namespace wendra
