// The house's fixed step as the game runs it: "Scene" loaded, the day's opening played out, then
// frames of exactly one fixed step each (0.02 s), everything awake in them: the player's
// controller and capsule, Wendra and whatever drives her, the doors, lamps and sounds, the
// physics with its triggers and the navigation. Standing, the player waits by bed 1; walking,
// a finger holds the stick forward while the player turns, so that the capsule circles the
// bedroom and every step sweeps it.
#include "platform/core/Assets.h"
#include "platform/core/Scene.h"
#include "platform/core/World.h"
#include "platform/input/Input.h"
#include "platform/settings/SettingsStore.h"
#include "player/Joystick.h"

#include <benchmark/benchmark.h>
#include <memory>

namespace wendra {
namespace {

constexpr double kStep = 0.02;

struct HouseAfterOpening {
    World world;
    Transform* player = nullptr;

    HouseAfterOpening() {
        world.setSettings(std::make_shared<SettingsStore>());
        world.assets().setRoot(WENDRA_HOUSE_BENCH_ASSETS);
        world.random().setSeed(1);
        world.makeCurrent();
        world.scenes().loadSceneNow("Scene");
        // The opening hands the controls over by 23 s, as the house's scenarios count on.
        world.runSeconds(23, 1.0 / 60);
        player = &world.findByPath("Player")->transform();
    }
    void holdStickForward() {
        auto* stick = world.findByPath("Canvas/JoystickParent/Joystick")->getComponent<Joystick>();
        Input& in = world.input();
        in.feedTouch(1, TouchPhase::Began, stick->guiCenter);
        world.step(kStep);
        in.feedTouch(1, TouchPhase::Moved, stick->guiCenter + Vec2(0, stick->guiTouchOffset.y));
    }
};

void reportSteps(benchmark::State& state, const World& world, std::uint64_t before) {
    state.counters["fixed_steps_per_frame"] =
        double(world.time().fixedStepCount - before) / double(state.iterations());
}

void HouseFixedStepStanding(benchmark::State& state) {
    HouseAfterOpening house;
    const auto before = house.world.time().fixedStepCount;
    for (auto _ : state)
        house.world.step(kStep);
    reportSteps(state, house.world, before);
}
BENCHMARK(HouseFixedStepStanding)->Unit(benchmark::kMicrosecond)->Repetitions(5)->ReportAggregatesOnly(true);

void HouseFixedStepWalking(benchmark::State& state) {
    HouseAfterOpening house;
    house.holdStickForward();
    const auto before = house.world.time().fixedStepCount;
    float walked = 0;
    for (auto _ : state) {
        const Vec3 at = house.player->position();
        house.player->rotate(math::kUp, 1.5f, Space::World);
        house.world.step(kStep);
        walked += glm::length(house.player->position() - at);
    }
    reportSteps(state, house.world, before);
    // Proof that the capsule walked rather than stood against a wall: metres per step.
    state.counters["walked"] = benchmark::Counter(walked, benchmark::Counter::kAvgIterations);
}
BENCHMARK(HouseFixedStepWalking)->Unit(benchmark::kMicrosecond)->Repetitions(5)->ReportAggregatesOnly(true);

} // namespace
} // namespace wendra
