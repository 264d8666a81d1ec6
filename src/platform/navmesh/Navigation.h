#pragma once
// Walking on the navigation mesh: the mesh is built from the scene's static colliders when a
// scene has loaded, doors with obstacles carve it, and agents follow paths over it.
#include "platform/core/Component.h"
#include "platform/core/World.h"

#include <functional>
#include <memory>
#include <optional>

namespace wendra {

namespace nav {
class NavWorld;
class NavGeometry;
struct NavSettings;
} // namespace nav

class NavAgent : public Component {
    WENDRA_COMPONENT(NavAgent)
public:
    void describe(Fields& f) override;
    void onEnable() override;
    void onDisable() override;
    void onDestroy() override;

    float speed = 3.5f;         // m/s
    float acceleration = 8;     // m/s^2
    float angularSpeed = 120;   // degrees/s
    float stoppingDistance = 0; // m
    bool updateRotation = true; // the agent turns its object toward where it walks

    Vec3 destination() const { return destination_; }
    bool setDestination(Vec3 d);
    void resetPath();
    Vec3 velocity() const;
    float remainingDistance() const;
    bool pathPending() const;
    bool hasPath() const;
    bool isOnNavMesh() const;
    bool warp(Vec3 position);

    // ---- navigation system bookkeeping ----
    std::uint32_t id = 0; // 0: not on the mesh yet
    std::uint64_t knownPose = ~0ull;
    bool wantsDestination = false;
    Vec3 destination_{0};
};

class NavObstacle : public Component {
    WENDRA_COMPONENT(NavObstacle)
public:
    void describe(Fields& f) override;
    void onEnable() override;
    void onDisable() override;
    void onDestroy() override;

    Vec3 size{1}; // box, in the object's axes before scaling
    Vec3 center{0};
    bool carving = true; // a closed door carves; an open one does not

    std::uint32_t id = 0;
    std::uint64_t knownPose = ~0ull;
    bool builtCarving = true, builtEnabled = true;
    Vec3 builtSize{1}, builtCenter{0};
};

class NavigationSystem final : public WorldSystem {
public:
    NavigationSystem();
    ~NavigationSystem() override;
    static NavigationSystem& of(World& world);

    void fixedStep(World& world, float dt) override;
    void componentAdded(Component& c) override;
    void componentRemoved(Component& c) override;
    // Refuses a scene whose navigation settings, or whose floor, the mesh could not be built for.
    void checkLoad(World& world, const std::vector<GameObject*>& roots, const LoadFault& fault) override;

    // Builds the mesh of the loaded scene now if it has not been built (the first step does it).
    void ensureMesh(World& world);
    // Builds it again from the static colliders there are now (tools and tests that build in code).
    void rebuildMesh(World& world);
    bool hasMesh() const;
    std::optional<Vec3> nearestPoint(Vec3 point, float maxDistance);
    std::vector<Vec3> path(Vec3 from, Vec3 to, bool* complete = nullptr);
    nav::NavWorld& backend() { return *nav_; }

    void agentChanged(NavAgent& a);
    void obstacleChanged(NavObstacle& o);
    void removeAgent(NavAgent& a);
    void removeObstacle(NavObstacle& o);

private:
    using AddFloor = std::function<void(nav::NavGeometry&)>;
    static nav::NavSettings settingsOf(const World& world);
    // Every collider the mesh is built from, with what adds it to a geometry.
    static void forEachFloor(World& world, bool beforeWaking,
                             const std::function<void(const GameObject&, const AddFloor&)>& visit);
    void addAgent(NavAgent& a);
    void addObstacle(NavObstacle& o, bool beforeMesh = false);
    std::unique_ptr<nav::NavWorld> nav_;
    World* world_ = nullptr;
    int builtForLoad_ = -1;
    std::vector<NavAgent*> agents_;
    std::vector<NavObstacle*> obstacles_;
};

namespace NavMesh {
// The closest point of the mesh within maxDistance of a point, if there is one.
inline std::optional<Vec3> samplePosition(World& w, Vec3 point, float maxDistance) {
    return NavigationSystem::of(w).nearestPoint(point, maxDistance);
}
} // namespace NavMesh

} // namespace wendra
