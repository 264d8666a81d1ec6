#pragma once
// The player's small house (tests/scenarios/player/assets, shared with the scenario scripts),
// stepped in frames of one fixed step each so that every step is counted exactly.
#include "platform/animation/Animation.h"
#include "platform/audio/AudioSource.h"
#include "platform/bodies/CharacterMover.h"
#include "platform/core/Registry.h"
#include "platform/input/Input.h"
#include "platform/settings/SettingsStore.h"
#include "player/FPSControllerNEW.h"
#include "player/Footsteps.h"
#include "player/Joystick.h"
#include "support/WorldFixture.h"

#include <cmath>
#include <filesystem>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

namespace wendra::testing {

// Stand-ins for the parts of the game the player's components reach by name, registered under
// those names only while a build lacks them.
class EnemyBrainForTests : public Component {
    WENDRA_COMPONENT(EnemyBrainForTests)
public:
    void describe(Fields& f) override {
        WENDRA_FIELDS(f, playerGetCaught, playerFallDeath, playerInHole, playerHiding, seePlayer, timerSearch,
                      wendraHearObject, startTimerSearch, WendraSearching, hitByArrow, hitByGun, hitByCar,
                      bastuKilled, freeze, hitByPepperStart);
    }
    bool playerGetCaught = false, playerFallDeath = false, playerInHole = false, playerHiding = false,
         seePlayer = false;
    float timerSearch = 0;
    bool wendraHearObject = false, startTimerSearch = false, WendraSearching = false;
    bool hitByArrow = false, hitByGun = false, hitByCar = false, bastuKilled = false, freeze = false,
         hitByPepperStart = false;
};
class EyeForTests : public Component {
    WENDRA_COMPONENT(EyeForTests)
public:
    void describe(Fields& f) override { WENDRA_FIELDS(f, seeRange); }
    float seeRange = 20;
};
class DoorRayForTests : public Component {
    WENDRA_COMPONENT(DoorRayForTests)
public:
    void describe(Fields& f) override { WENDRA_FIELDS(f, canJumpIn, canJumpOut); }
    bool canJumpIn = false, canJumpOut = false;
};
class CaptureForTests : public Component {
    WENDRA_COMPONENT(CaptureForTests)
public:
    void describe(Fields& f) override {
        WENDRA_FIELDS(f, fallingDeadCalls);
        WENDRA_OPS(f, fallingDead);
    }
    int fallingDeadCalls = 0;
    void fallingDead() { ++fallingDeadCalls; }
};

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

    // Puts the player standing at a named spot and lets the capsule settle on the floor.
    void standAt(const std::string& spot) {
        player().transform().setPosition(at(spot).transform().position());
        steps(5);
    }
    float flatSpeed() {
        Vec3 v = mover().velocity();
        return std::hypot(v.x, v.z);
    }

    // The component registered under `name` (the game's own, or a stand-in) on an object: the one the
    // house put there, else a new one, so that the player's parts and the test see the same.
    template <class StandIn> Component& addByName(const std::string& path, const std::string& name) {
        if (!ComponentRegistry::instance().find(name)) ComponentRegistry::instance().add<StandIn>(name);
        if (Component* placed = at(path).getComponent(name)) return *placed;
        return at(path).addComponent(ComponentRegistry::instance().find(name)->make());
    }
    Component& addBrain() { return addByName<EnemyBrainForTests>("WendraParent", "EnemyAIWendra"); }
    static bool& flag(Component& c, const std::string& name) { return field<bool>(c, name); }
    template <class T> static T& field(Component& c, const std::string& name) {
        Fields f;
        c.describe(f);
        const FieldSlot* slot = f.findField(name);
        if (!slot || slot->type != &fieldType<T>())
            throw std::runtime_error(std::string(c.typeName()) + " has no field " + name + " of that type");
        return *static_cast<T*>(slot->ptr);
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
