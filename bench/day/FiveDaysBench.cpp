// The whole loss on Normal, as tests/scenarios/day/five-day-loss.wsim plays it: the house loaded,
// the player caught by Wendra herself as soon as each day's controls are back (she is put in the
// middle of the hall and the player in front of her), five days and the game over until the menu
// is loaded again. Its wall time is what every run of that script costs; it should stay
// under 10 s (about 130 s of game time at 60 frames a second).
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
constexpr Vec3 kMidHall{10, 0, 3.5};
constexpr float kEyeHeight = 1.46f, kAhead = 2.5f; // m: the player's middle, and inside her reach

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
        GameObject& player = *world.findAny("Player");
        Transform& her = brain.gameObject().transform();
        for (int day = 1; day <= 5; ++day) {
            runUntil(world, [&] { return brain.enabled() && player.activeSelf(); });
            // Put down, she turns along her path on the next step; the player goes where she looks.
            her.setPosition(kMidHall);
            world.runFrames(1, kFrame);
            player.transform().setPosition(her.position() + Vec3(0, kEyeHeight, 0) + her.forward() * kAhead);
            runUntil(world, [&] { return days.daysCounter == day + 1; });
        }
        runUntil(world, [&] { return world.scenes().currentName() == "Menu"; });
        state.counters["gameSeconds"] = world.time().time;
    }
}
BENCHMARK(LoseFiveDaysOnNormal)->Unit(benchmark::kMillisecond)->Iterations(1)->Repetitions(3);

} // namespace
} // namespace wendra
