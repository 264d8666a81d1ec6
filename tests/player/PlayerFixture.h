#pragma once
// The player's small house (tests/scenarios/player/assets, shared with the scenario scripts),
// stepped in frames of one fixed step each so that every step is counted exactly.
#include "enemy/EnemyAIWendra.h"
#include "enemy/EnemyEye.h"
#include "house/openDoors.h"
#include "platform/animation/Animation.h"
#include "platform/audio/AudioSource.h"
#include "platform/bodies/CharacterMover.h"
#include "platform/input/Input.h"
#include "platform/settings/SettingsStore.h"
#include "player/FPSControllerNEW.h"
#include "player/Footsteps.h"
#include "player/Joystick.h"
#include "support/WorldFixture.h"

#include <cmath>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

namespace wendra::testing {

class PlayerFixture : public WorldFixture {
protected:
    static constexpr double kStep = 0.02; // one fixed step a frame

    std::shared_ptr<SettingsStore> settings = std::make_shared<SettingsStore>();

    void SetUp() override {
        world.setSettings(settings);
        world.assets().setRoot(assetsDir());
    }
    static std::filesystem::path assetsDir() { return WENDRA_PLAYER_TEST_ASSETS; }

    // Loads the house and runs its first step, so that everything has started.
    void loadHouse() {
        world.makeCurrent();
        world.scenes().loadSceneFile(assetsDir() / "scenes" / "PlayerHouse.json");
        steps(1);
    }
    void steps(int n) { world.runFrames(n, kStep); }
    void stepSeconds(double s) { steps(int(std::lround(s / kStep))); }

    static constexpr const char* kCamera = "Player/Head/Main Camera";
    static constexpr const char* kStick = "Canvas/JoystickParent/Joystick";
    GameObject& player() { return at("Player"); }
    FPSControllerNEW& controller() { return on<FPSControllerNEW>("Player"); }
    CharacterMover& mover() { return on<CharacterMover>("Player"); }
    Footsteps& footsteps() { return on<Footsteps>(kCamera); }
    Joystick& stick() { return on<Joystick>(kStick); }
    Animation& headBob() { return on<Animation>(kCamera); }
    // The parts of the game the player's components write, as the house places them.
    EnemyAIWendra& brain() { return on<EnemyAIWendra>("WendraParent"); }
    EnemyEye& eye() { return on<EnemyEye>("WendraParent/WendraEyes"); }
    openDoors& doorRay() { return on<openDoors>("Player/Head/Main Camera/DoorRay"); }

    // Puts the player standing at a named spot and lets the capsule settle on the floor.
    void standAt(const std::string& spot) {
        player().transform().setPosition(at(spot).transform().position());
        steps(5);
    }
    float flatSpeed() {
        Vec3 v = mover().velocity();
        return std::hypot(v.x, v.z);
    }

    // Every logged event so far that starts with `kind` ("fault", "oneshot", "sound").
    std::vector<std::string> eventsOf(const std::string& kind) {
        std::vector<std::string> out;
        for (auto& e : world.log().entries())
            if (e.text.rfind(kind + " ", 0) == 0) out.push_back(e.text);
        return out;
    }
    int startingWith(const std::string& prefix) {
        int n = 0;
        for (auto& e : world.log().entries())
            n += e.text.rfind(prefix, 0) == 0 ? 1 : 0;
        return n;
    }
    int countOf(const std::string& text) {
        int n = 0;
        for (auto& e : world.log().entries())
            n += e.text == text ? 1 : 0;
        return n;
    }
    std::string faults() {
        std::string out;
        for (auto& f : eventsOf("fault"))
            out += f + "\n";
        return out;
    }

    // A finger on the movement stick at a share of its travel (x right, y forward).
    Vec2 onStick(Vec2 travel) {
        const Joystick& j = stick();
        return j.guiCenter + travel * j.guiTouchOffset;
    }
    void touch(TouchPhase phase, Vec2 at, int finger = 4, int taps = 1) {
        world.input().feedTouch(finger, phase, at, taps);
    }
};

} // namespace wendra::testing
