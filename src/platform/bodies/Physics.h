#pragma once
// The physics of a world as game code sees it: ray and line casts, ignoring collisions, and the
// system that keeps the physics world in step with the objects.
#include "platform/core/World.h"

#include <map>
#include <memory>
#include <optional>
#include <set>

namespace wendra {

namespace physics {
class PhysicsWorld;
}

class Collider;
class Rigidbody;
class CharacterMover;
class HingeJoint;

struct RaycastHit {
    Collider* collider = nullptr;
    GameObject* gameObject = nullptr; // the collider's object
    Rigidbody* rigidbody = nullptr;
    Vec3 point{0};
    Vec3 normal{0};
    float distance = 0;
};

constexpr std::uint32_t kAllLayers = 0xFFFFFFFFu;

class PhysicsSystem final : public WorldSystem {
public:
    PhysicsSystem();
    ~PhysicsSystem() override;

    static PhysicsSystem& of(World& world);

    std::optional<RaycastHit> raycast(Vec3 origin, Vec3 direction, float maxDistance = 1e5f,
                                      std::uint32_t layerMask = kAllLayers, bool hitTriggers = false);
    std::optional<RaycastHit> linecast(Vec3 from, Vec3 to, std::uint32_t layerMask = kAllLayers,
                                       bool hitTriggers = false);
    void ignoreCollision(Collider& a, Collider& b, bool ignore = true);

    void fixedStep(World& world, float dt) override;
    void objectDeactivated(GameObject& object) override;
    void componentRemoved(Component& component) override;
    void objectRelayered(GameObject& object) override;

    // Called by the components.
    void build(Collider& c);
    void build(Rigidbody& b);
    void build(HingeJoint& j);
    void setEnabled(Collider& c, bool enabled);
    void remove(Collider& c);
    void remove(Rigidbody& b);
    void remove(HingeJoint& j);
    void refreshTrigger(Collider& c);
    void refreshBody(Rigidbody& b);
    physics::PhysicsWorld& backend();
    Collider* colliderById(std::uint64_t id) const;
    Rigidbody* bodyOf(Collider& c) const;

    // Pushes moved transforms into the physics world and looks at every collider's own fields;
    // queries and moves push what moved and look at the fields once per frame and fixed step.
    void syncPoses();
    void syncForQuery();
    void syncForMove();
    void afterMove(CharacterMover& m, bool reportHits = true);

    // Every (trigger, other) pair overlapping now, by physics id, in order.
    using TriggerPairIds = std::pair<std::uint64_t, std::uint64_t>;
    const std::vector<TriggerPairIds>& overlaps() const { return pairs_; }

private:
    void dropPairsOf(Collider& c);
    void sendTrigger(int kind, Collider& trigger, Collider& other);
    // The colliders and bodies at or below the transforms that changed since the last sync go
    // on the moved lists.
    void takeMoved();
    void markMoved(Transform& t);
    void markMoved(Collider& c);
    void markMoved(Rigidbody& b);

    World* world_ = nullptr;
    std::unique_ptr<physics::PhysicsWorld> backend_;
    std::uint64_t nextId_ = 1;
    // Built colliders and bodies, by physics id: the order every pass over them keeps.
    std::vector<Collider*> colliders_;
    std::vector<Rigidbody*> bodies_;
    std::vector<Collider*> movedColliders_;
    std::vector<Rigidbody*> movedBodies_;
    std::vector<Transform*> movedTransforms_;
    std::vector<Collider*> movers_;
    std::vector<Collider*> lookAt_;
    bool erasePair(TriggerPairIds p);
    std::vector<TriggerPairIds> pairs_;
    std::vector<TriggerPairIds> pairsNow_, exits_, enters_, stays_; // a step's, kept for their room
    std::set<std::pair<std::uint64_t, std::uint64_t>> ignored_;     // kept across rebuilds of either side
    Vec3 gravity_{0, -9.81f, 0};
    std::pair<std::uint64_t, std::uint64_t> queryStamp_{~0ull, ~0ull};
    std::pair<std::uint64_t, std::uint64_t> fieldStamp_{~0ull, ~0ull}; // when every collider was looked at
    void syncPoses(bool everyCollider);
};

// Shorthands for game code.
namespace Physics {
inline std::optional<RaycastHit> raycast(World& w, Vec3 origin, Vec3 direction, float maxDistance = 1e5f,
                                         std::uint32_t layerMask = kAllLayers) {
    return PhysicsSystem::of(w).raycast(origin, direction, maxDistance, layerMask);
}
inline std::optional<RaycastHit> linecast(World& w, Vec3 from, Vec3 to,
                                          std::uint32_t layerMask = kAllLayers) {
    return PhysicsSystem::of(w).linecast(from, to, layerMask);
}
inline void ignoreCollision(World& w, Collider& a, Collider& b, bool ignore = true) {
    PhysicsSystem::of(w).ignoreCollision(a, b, ignore);
}
} // namespace Physics

} // namespace wendra
