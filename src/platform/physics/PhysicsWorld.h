#pragma once
// The physics world of one scene: static and moving colliders, rigid bodies, hinges, trigger
// overlaps, contacts and ray casts. The engine's Collider, Rigidbody and hinge components map onto
// these calls one to one; the capsule mover lives in CharacterMover.h.
//
// Rules the engine can rely on:
// - A collider without a body is static, but its pose may be set at any time (doors swing by
//   animation); that is a transform and a bounding-box update, nothing more.
// - step() advances exactly one step of the given length; nothing here reads a clock.
// - After a step, triggerPairs() holds every (trigger, other) overlap. A pair needs a rigid body
//   (kinematic or not) or the mover on at least one side: a trigger lying in a static wall is not
//   reported. Disabled, removed and ignored colliders leave the set at once.
// - contactsBegan() lists touches that need a dynamic body on one side; kinematic and static
//   things meeting each other are not reported, and the mover reports its own touches in its hits.
// - Queries see disabled colliders never, triggers only when asked, and give the same answer for
//   the same world every time.
// - Everything is single-threaded; a throwing call has changed nothing.
#include "platform/physics/PhysicsTypes.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

namespace wendra::physics {

namespace internal {
class WorldState;
}

struct WorldSettings {
    glm::vec3 gravity{0.0f, -9.81f, 0.0f}; // m/s^2
};

class PhysicsWorld {
public:
    explicit PhysicsWorld(const WorldSettings& settings = {});
    ~PhysicsWorld();
    PhysicsWorld(PhysicsWorld&&) noexcept;
    PhysicsWorld& operator=(PhysicsWorld&&) noexcept;
    PhysicsWorld(const PhysicsWorld&) = delete;
    PhysicsWorld& operator=(const PhysicsWorld&) = delete;

    void setGravity(glm::vec3 gravity);
    glm::vec3 gravity() const;

    // Advances the world by exactly dt seconds (> 0) in one step, then gathers trigger overlaps and
    // the contacts that began.
    void step(float dt);
    const std::vector<TriggerPair>& triggerPairs() const;
    const std::vector<ContactEvent>& contactsBegan() const;

    // --- colliders ---
    // A static collider; ownerPose is its owner's world pose.
    ColliderHandle addCollider(const ColliderDesc& desc, const Pose& ownerPose);
    // A collider of a body; localPose is its owner's pose relative to the body's owner (identity
    // when the collider sits on the body's own object).
    ColliderHandle addCollider(BodyHandle body, const ColliderDesc& desc, const Pose& localPose = {});
    void removeCollider(ColliderHandle collider);
    bool contains(ColliderHandle collider) const;

    // Moves a static collider's owner. Colliders of bodies move with their body.
    void setColliderPose(ColliderHandle collider, const Pose& ownerPose);
    // The world pose of the shape itself (owner pose with the centre applied).
    Pose colliderWorldPose(ColliderHandle collider) const;
    void setColliderEnabled(ColliderHandle collider, bool enabled);
    bool colliderEnabled(ColliderHandle collider) const;
    void setColliderTrigger(ColliderHandle collider, bool isTrigger);
    bool colliderIsTrigger(ColliderHandle collider) const;
    void setColliderLayer(ColliderHandle collider, int layer);
    int colliderLayer(ColliderHandle collider) const;
    std::uint64_t colliderUserId(ColliderHandle collider) const;
    BodyHandle colliderBody(ColliderHandle collider) const; // invalid for a static collider

    // Stops (or restores) every collision and trigger report between two colliders; either may be
    // a mover's collider. The mover's own sweeps honour it too.
    void ignoreCollision(ColliderHandle a, ColliderHandle b, bool ignore = true);
    bool collisionIgnored(ColliderHandle a, ColliderHandle b) const;

    // --- rigid bodies ---
    BodyHandle addBody(const BodyDesc& desc, const Pose& pose);
    // The body's colliders stay behind as static colliders where the body left them.
    void removeBody(BodyHandle body);
    bool contains(BodyHandle body) const;
    std::uint64_t bodyUserId(BodyHandle body) const;
    std::vector<ColliderHandle> bodyColliders(BodyHandle body) const;

    // Kinematic bodies follow their pose and push dynamic ones; releasing one lets it fall from
    // rest, making one kinematic again freezes it where it is.
    void setKinematic(BodyHandle body, bool kinematic);
    bool isKinematic(BodyHandle body) const;
    void setUseGravity(BodyHandle body, bool useGravity);
    bool usesGravity(BodyHandle body) const;
    void setMass(BodyHandle body, float mass);
    float mass(BodyHandle body) const;
    bool isSleeping(BodyHandle body) const;

    // Pose of the body's owner. setBodyPose teleports (no velocity is made up from the jump);
    // moveKinematic sets where a kinematic body will be after the next step, so it sweeps what is
    // in the way along at the speed it moves.
    Pose bodyPose(BodyHandle body) const;
    void setBodyPose(BodyHandle body, const Pose& pose);
    void moveKinematic(BodyHandle body, const Pose& pose);

    // Velocities are ignored for kinematic bodies (their motion is their pose).
    glm::vec3 velocity(BodyHandle body) const;
    void setVelocity(BodyHandle body, glm::vec3 velocity);
    glm::vec3 angularVelocity(BodyHandle body) const; // radians per second, world axes
    void setAngularVelocity(BodyHandle body, glm::vec3 angularVelocity);
    void addForce(BodyHandle body, glm::vec3 force, ForceMode mode = ForceMode::Force);
    void addForceAtPosition(BodyHandle body, glm::vec3 force, glm::vec3 worldPoint,
                            ForceMode mode = ForceMode::Force);

    // --- joints ---
    JointHandle addHinge(BodyHandle body, const HingeDesc& desc);
    void removeJoint(JointHandle joint);
    bool contains(JointHandle joint) const;

    // --- queries ---
    // The first hit along a ray of maxDistance metres (an infinite distance reaches 100 km).
    // A collider the ray starts inside is not hit; meshes are hit from their front faces only.
    std::optional<RayHit> raycast(glm::vec3 origin, glm::vec3 direction, float maxDistance,
                                  std::uint32_t layerMask = kAllLayers,
                                  QueryTriggers triggers = QueryTriggers::Ignore) const;
    // The first hit between two points; a zero-length line hits nothing.
    std::optional<RayHit> linecast(glm::vec3 from, glm::vec3 to, std::uint32_t layerMask = kAllLayers,
                                   QueryTriggers triggers = QueryTriggers::Ignore) const;

private:
    friend class CharacterMover;
    std::unique_ptr<internal::WorldState> state_;
};

} // namespace wendra::physics
