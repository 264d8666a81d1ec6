// The game scene as the components find it: the objects they look up by name are there once,
// their references are wired, Wendra's waypoints lie on her mesh, the player fits wherever the
// mesh takes her, and nobody can walk out of the grounds through a gap in the walls.
#include "platform/bodies/CharacterMover.h"
#include "platform/bodies/Collider.h"
#include "platform/bodies/Physics.h"
#include "platform/bodies/Rigidbody.h"
#include "platform/core/Component.h"
#include "platform/core/Fields.h"
#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "platform/core/World.h"
#include "platform/navmesh/Navigation.h"
#include "platform/settings/SettingsStore.h"

#include <cmath>
#include <gtest/gtest.h>
#include <map>
#include <memory>
#include <numbers>
#include <sstream>
#include <string>
#include <vector>

namespace wendra {
namespace {

class GameScene : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        world_ = new World();
        world_->setSettings(std::make_shared<SettingsStore>());
        world_->scenes().loadSceneNow("Scene");
        // One frame: what the components wire up for themselves when they start is wired then.
        world_->runFrames(1, 1.0 / 60);
        NavigationSystem::of(*world_).ensureMesh(*world_);
    }
    static void TearDownTestSuite() {
        delete world_;
        world_ = nullptr;
    }
    static World& world() { return *world_; }

    static std::vector<GameObject*> named(const std::string& name) {
        std::vector<GameObject*> out;
        for (GameObject* o : world().allObjects())
            if (o->name() == name) out.push_back(o);
        return out;
    }
    static GameObject& only(const std::string& name) {
        auto found = named(name);
        if (found.size() != 1)
            throw std::runtime_error(name + " is in the scene " + std::to_string(found.size()) + " times");
        return *found.front();
    }
    static float horizontal(Vec3 a, Vec3 b) { return std::hypot(a.x - b.x, a.z - b.z); }

private:
    static inline World* world_ = nullptr;
};

// Found by name when the scene starts, every frame, or by the name of what a ray hit.
std::vector<std::string> lookedUpNames() {
    std::vector<std::string> names = {"GameController",     "Player",
                                      "Main Camera",        "WendraParent",
                                      "PlayerSpawn",        "ObjectResetPoint",
                                      "SoundEffects",       "JoystickParent",
                                      "CameraShakeAnim",    "WendraEyes",
                                      "CrouchButtonParent", "PlayerHukarSigButton",
                                      "AllBedButtons",      "Golv",
                                      "StairColliderC"};
    for (int i = 1; i <= 16; ++i)
        names.push_back("Nav" + std::to_string(i));
    for (int i = 1; i <= 3; ++i)
        names.push_back("BedCam" + std::to_string(i));
    return names;
}

TEST_F(GameScene, EveryNameTheGameLooksUpIsThereExactlyOnce) {
    std::ostringstream wrong;
    for (const std::string& name : lookedUpNames())
        if (std::size_t n = named(name).size(); n != 1) wrong << "\n  " << name << ": " << n << " times";
    EXPECT_TRUE(wrong.str().empty()) << "names the game looks up:" << wrong.str();
    EXPECT_EQ(only("Player").tag(), "Player");
    EXPECT_EQ(only("WendraParent").tag(), "wendra");
    EXPECT_EQ(only("Golv").tag(), "golv");
}

TEST_F(GameScene, EveryReferenceOfTheGamesComponentsIsWired) {
    // A reference the scene may leave empty says so at its field; every other one is wiring.
    std::ostringstream unwired;
    int checked = 0;
    for (GameObject* o : world().allObjects()) {
        for (const auto& owned : o->components()) {
            Component* c = owned.get();
            Fields f;
            c->describe(f);
            for (const FieldSlot& slot : f.fields()) {
                if (slot.type->kind != FieldKind::ObjectRef && slot.type->kind != FieldKind::ComponentRef)
                    continue;
                if (slot.optional) continue;
                ++checked;
                Value v = slot.type->get(slot.ptr);
                bool empty = v.isNull() || (v.is<RefValue>() && !v.as<RefValue>().object);
                if (empty) unwired << "\n  " << objectPath(o) << "." << c->typeName() << "." << slot.name;
            }
        }
    }
    EXPECT_GT(checked, 0) << "the scene carries no wired game component at all";
    EXPECT_TRUE(unwired.str().empty()) << "references left empty:" << unwired.str();
}

// The one-off sounds start where the player hears them from, and each bed's catch from its bed.
TEST_F(GameScene, SoundsStartWhereTheyHappen) {
    GameObject& fx = only("SoundEffects");
    ASSERT_NE(fx.transform().parent(), nullptr);
    EXPECT_EQ(&fx.transform().parent()->gameObject(), &only("Main Camera")) << "the player's own sounds";
    EXPECT_EQ(glm::length(fx.transform().localPosition()), 0.0f);
    for (int i = 1; i <= 3; ++i) {
        Vec3 bed = only("BedCam" + std::to_string(i)).transform().position();
        Vec3 sound = only("BedSounds" + std::to_string(i)).transform().position();
        EXPECT_LT(horizontal(bed, sound), 1.5f) << "bed " << i;
        EXPECT_LT(std::abs(bed.y - sound.y), 1.5f) << "bed " << i;
    }
    EXPECT_LT(
        horizontal(only("kliverUrBedLjud").transform().position(), only("BedCam1").transform().position()),
        1.5f)
        << "getting out of the first bed";
}

TEST_F(GameScene, EveryWaypointLiesOnWendrasMesh) {
    auto& nav = NavigationSystem::of(world());
    ASSERT_TRUE(nav.hasMesh());
    for (int i = 1; i <= 16; ++i) {
        std::string name = "Nav" + std::to_string(i);
        Vec3 p = only(name).transform().position();
        auto onMesh = nav.nearestPoint(p, 1.5f);
        ASSERT_TRUE(onMesh) << name << " at " << p.x << ", " << p.y << ", " << p.z << " is off the mesh";
        EXPECT_LT(horizontal(*onMesh, p), 0.3f) << name << " stands beside the mesh, not on it";
        EXPECT_LT(std::abs(onMesh->y - p.y), 1.5f) << name << " floats above or sinks below the floor";
    }
}

// Wendra's rounds from each waypoint to the next, and from the bedroom to each waypoint, walked
// by the player's own capsule with the doors out of the way: a doorway or a stair that her mesh
// crosses but the player does not fit through is a fault of the house.
TEST_F(GameScene, ThePlayerFitsWhereverWendraWalks) {
    World& w = world();
    auto& nav = NavigationSystem::of(w);
    GameObject& walker = w.createObject("Walker (test)");
    auto& mover = walker.addComponent<CharacterMover>();
    mover.radius = only("Player").getComponent<CharacterMover>()->radius;
    mover.height = only("Player").getComponent<CharacterMover>()->height;
    // Doors and drawers stand open in play; here they are taken out of the walk, leaves and
    // the holes they carve in the mesh alike.
    std::vector<Component*> moving;
    for (GameObject* o : w.allObjects())
        for (const auto& c : o->components()) {
            Component* part = c.get();
            auto* col = dynamic_cast<Collider*>(part);
            bool leaf = col && col != &mover && !col->isTrigger && o->getComponentInParent<Rigidbody>();
            if ((leaf || dynamic_cast<NavObstacle*>(part)) && part->enabled()) {
                part->setEnabled(false);
                moving.push_back(part);
            }
        }
    w.runFrames(2, 1.0 / 60); // the mesh takes the doors' holes away on its next step

    auto walk = [&](const std::string& from, const std::string& to) -> std::string {
        Vec3 a = only(from).transform().position(), b = only(to).transform().position();
        bool complete = false;
        std::vector<Vec3> corners = nav.path(a, b, &complete);
        if (!complete || corners.empty()) return from + " -> " + to + ": the mesh does not join them";
        walker.transform().setPosition(corners.front() + Vec3(0, mover.height / 2 + 0.05f, 0));
        PhysicsSystem::of(w).syncPoses();
        for (std::size_t i = 1; i < corners.size(); ++i) {
            for (int step = 0; step < 400; ++step) {
                Vec3 at = walker.transform().position();
                Vec3 to2 = corners[i] - at;
                to2.y = 0;
                float d = std::hypot(to2.x, to2.z);
                if (d < 0.15f) break;
                Vec3 dir = to2 / d;
                mover.move(dir * std::min(d, 0.1f) + Vec3(0, -0.2f, 0));
            }
            Vec3 at = walker.transform().position();
            if (horizontal(at, corners[i]) > 0.3f) {
                std::ostringstream o;
                o << from << " -> " << to << ": stuck at " << at.x << ", " << at.y << ", " << at.z
                  << " on the way to " << corners[i].x << ", " << corners[i].y << ", " << corners[i].z;
                return o.str();
            }
        }
        return {};
    };

    std::ostringstream stuck;
    for (int i = 1; i <= 16; ++i) {
        std::string a = "Nav" + std::to_string(i), b = "Nav" + std::to_string(i % 16 + 1);
        if (auto e = walk(a, b); !e.empty()) stuck << "\n  " << e;
        if (auto e = walk("PlayerSpawn", a); !e.empty()) stuck << "\n  " << e;
    }
    for (Component* c : moving)
        c->setEnabled(true);
    w.destroyImmediate(walker);
    EXPECT_TRUE(stuck.str().empty()) << "walks that failed:" << stuck.str();
}

// Rays from everywhere Wendra can walk, in every direction at knee and head height, must meet
// a wall, a fence or a hedge: one that flies off into the night found a way out of the grounds.
TEST_F(GameScene, TheGroundsAreClosedAllRound) {
    World& w = world();
    auto& nav = NavigationSystem::of(w);
    Vec3 lo{1e9f}, hi{-1e9f};
    for (int i = 1; i <= 16; ++i) {
        Vec3 p = only("Nav" + std::to_string(i)).transform().position();
        lo = glm::min(lo, p);
        hi = glm::max(hi, p);
    }
    lo -= Vec3(10, 2, 10);
    hi += Vec3(10, 2, 10);
    std::ostringstream escapes;
    int samples = 0, reported = 0;
    for (float y = lo.y; y <= hi.y; y += 1.0f)
        for (float x = lo.x; x <= hi.x; x += 1.5f)
            for (float z = lo.z; z <= hi.z; z += 1.5f) {
                auto p = nav.nearestPoint({x, y, z}, 0.5f);
                if (!p || horizontal(*p, {x, y, z}) > 0.4f) continue;
                ++samples;
                for (float h : {0.4f, 1.6f})
                    for (int k = 0; k < 16; ++k) {
                        float a = float(k) * std::numbers::pi_v<float> / 8;
                        Vec3 from = *p + Vec3(0, h, 0), dir{std::cos(a), 0, std::sin(a)};
                        if (Physics::raycast(w, from, dir, 200.0f)) continue;
                        if (reported++ < 10)
                            escapes << "\n  from " << from.x << ", " << from.y << ", " << from.z << " toward "
                                    << dir.x << ", " << dir.z;
                    }
            }
    EXPECT_GT(samples, 50) << "too few points of the mesh were sampled to say anything";
    EXPECT_EQ(reported, 0) << reported << " rays got out:" << escapes.str();
}

} // namespace
} // namespace wendra
