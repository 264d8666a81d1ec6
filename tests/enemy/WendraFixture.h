#pragma once
// Wendra and the player alone in a flat room (assets/scenes/WendraRoom.json beside these tests,
// with clips of its own), stepped in frames of one fixed step each so that every step of hers
// is counted exactly.
#include "audio/fadeUpDownTeddyMusic.h"
#include "audio/fadeUpDownWendraHunt.h"
#include "day/playerCaught.h"
#include "enemy/EnemyAIWendra.h"
#include "enemy/EnemyEye.h"
#include "enemy/WendraFootstep.h"
#include "game/SettingsKeys.h"
#include "hazards/playerInBeartrap.h"
#include "hazards/spiderControll.h"
#include "platform/animation/Animation.h"
#include "platform/navmesh/Navigation.h"
#include "platform/render/Camera.h"
#include "platform/render/Renderer.h"
#include "platform/settings/SettingsStore.h"
#include "support/WorldFixture.h"

#include <cmath>
#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

namespace wendra::testing {

class WendraFixture : public WorldFixture {
protected:
    static constexpr double kStep = 0.02;

    std::shared_ptr<SettingsStore> settings = std::make_shared<SettingsStore>();

    void SetUp() override {
        world.setSettings(settings);
        world.assets().setRoot(assetsDir());
    }
    static std::filesystem::path assetsDir() { return WENDRA_ENEMY_TEST_ASSETS; }
    static std::string roomText() {
        std::ifstream in(assetsDir() / "scenes" / "WendraRoom.json");
        std::stringstream text;
        text << in.rdbuf();
        return text.str();
    }
    // The room with `from` replaced by `to`, once: a room wired another way.
    static std::string roomWith(const std::string& from, const std::string& to) {
        std::string s = roomText();
        const auto at = s.find(from);
        if (at == std::string::npos) throw std::runtime_error("WendraRoom.json has no " + from);
        return s.replace(at, from.size(), to);
    }

    // Loads the room and runs its first step, so that she has started and her mesh is built.
    void loadRoom(const std::string& text = roomText()) {
        world.makeCurrent();
        world.scenes().loadSceneText(text, "WendraRoom");
        steps(1);
    }
    void steps(int n) { world.runFrames(n, kStep); }
    void stepSeconds(double s) { steps(int(std::lround(s / kStep))); }

    EnemyAIWendra& brain() { return on<EnemyAIWendra>("WendraParent"); }
    EnemyEye& eye() { return on<EnemyEye>("WendraParent/WendraEyes"); }
    NavAgent& agent() { return on<NavAgent>("WendraParent"); }
    Animation& clips() { return on<Animation>("WendraParent/animationHolder"); }
    playerCaught& capture() { return on<playerCaught>("Player"); }
    Transform& her() { return at("WendraParent").transform(); }
    Transform& player() { return at("Player").transform(); }
    std::string targetName() {
        Transform* t = brain().target.get();
        return t ? t->gameObject().name() : "(none)";
    }

    // Puts her at a point of the floor facing along yaw (degrees), and the player's middle at
    // another, and lets a step take both up.
    void placeHer(Vec3 at, float yaw = 0) {
        her().setPosition(at);
        her().setEulerAngles({0, yaw, 0});
    }
    void placePlayer(Vec3 feet) { player().setPosition(feet + Vec3(0, 1.4f, 0)); }
    // Her sight left to the test: the eye no longer writes seePlayer.
    void blindfold() { eye().setEnabled(false); }
    // Her agent off: she stays where she is put, turned as she is turned.
    void holdStill() { agent().setEnabled(false); }
    // She stands and looks around at a waypoint of her own: the stuck, wait and sight counts
    // start from nothing.
    void standAtWaypoint(const std::string& nav) {
        placeHer(at(nav).transform().position());
        brain().target = &at(nav).transform();
    }

    int countOf(const std::string& text) {
        int n = 0;
        for (auto& e : world.log().entries())
            n += e.text == text ? 1 : 0;
        return n;
    }
    std::vector<std::string> eventsOf(const std::string& kind) {
        std::vector<std::string> out;
        for (auto& e : world.log().entries())
            if (e.text.rfind(kind + " ", 0) == 0) out.push_back(e.text);
        return out;
    }
    std::string faults() {
        std::string out;
        for (auto& f : eventsOf("fault"))
            out += f + "\n";
        return out;
    }
    int clones(const std::string& name) {
        int n = 0;
        for (GameObject* o : world.allObjects())
            n += o->name() == name && !o->destroyed() ? 1 : 0;
        return n;
    }
};

} // namespace wendra::testing
