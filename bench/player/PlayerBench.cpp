// What the player costs: the movement controller's fixed step (the stick's band, the capsule's
// move through the house, the floor ray, the footsteps' flags), and a whole frame of the small
// house with a finger on the stick. The house is the player's test house; the player walks to and
// fro across the hall so that every step moves the capsule.
#include "platform/core/Assets.h"
#include "platform/core/Scene.h"
#include "platform/core/World.h"
#include "platform/input/Input.h"
#include "platform/settings/SettingsStore.h"
#include "player/FPSControllerNEW.h"
#include "player/Joystick.h"

#include <benchmark/benchmark.h>
#include <filesystem>
#include <memory>

namespace wendra {
namespace {

constexpr double kStep = 0.02;

struct PlayerHouse {
    World world;
    FPSControllerNEW* controller = nullptr;
    Joystick* stick = nullptr;
    Transform* body = nullptr;

    PlayerHouse() {
        const std::filesystem::path assets = WENDRA_PLAYER_BENCH_ASSETS;
        world.setSettings(std::make_shared<SettingsStore>());
        world.assets().setRoot(assets);
        world.makeCurrent();
        world.scenes().loadSceneFile(assets / "scenes" / "PlayerHouse.json");
        world.runFrames(2, kStep);
        GameObject* player = world.findByPath("Player");
        controller = player->getComponent<FPSControllerNEW>();
        body = &player->transform();
        stick = world.findByPath("Canvas/JoystickParent/Joystick")->getComponent<Joystick>();
        // The middle of the hall, clear of the stair, walking along it.
        body->setPosition({-8, 1.5f, 0});
        world.runFrames(5, kStep);
    }
    // Turns the player about every few metres so that the walk stays on the hall's floor.
    void turnAboutNow(int stepsDone) {
        if (stepsDone % 40 == 0) body->rotate(math::kUp, 180, Space::World);
    }
};

void BM_PlayerFixedStep(benchmark::State& state) {
    PlayerHouse house;
    house.stick->setEnabled(false);
    house.stick->position = {0.3f, 1};
    int n = 0;
    double walked = 0;
    for (auto _ : state) {
        const Vec3 before = house.body->position();
        house.controller->fixedUpdate(float(kStep));
        walked += glm::length(house.body->position() - before);
        house.turnAboutNow(++n);
    }
    // Proof that the capsule walked rather than stood against something: metres per step.
    state.counters["walked"] = benchmark::Counter(walked, benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_PlayerFixedStep);

void BM_PlayerHouseFrame(benchmark::State& state) {
    PlayerHouse house;
    Input& in = house.world.input();
    const Vec2 centre = house.stick->guiCenter;
    const float travel = house.stick->guiTouchOffset.y;
    in.feedTouch(1, TouchPhase::Began, centre);
    house.world.step(kStep);
    in.feedTouch(1, TouchPhase::Moved, centre + Vec2(0.3f * travel, travel));
    int n = 0;
    for (auto _ : state) {
        house.world.step(kStep);
        house.turnAboutNow(++n);
    }
    benchmark::DoNotOptimize(house.body->position());
}
BENCHMARK(BM_PlayerHouseFrame);

} // namespace
} // namespace wendra
