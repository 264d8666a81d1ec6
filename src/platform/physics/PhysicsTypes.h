#pragma once
// Value types shared by the physics calls: handles, poses, collider and body descriptions, and the
// results of steps and queries. Units: metres, seconds, kilograms, degrees (radians per second for
// angular velocity). Axes: x right, y up, z forward.
#include <cstdint>
#include <glm/gtc/quaternion.hpp>
#include <glm/vec3.hpp>
#include <vector>

namespace wendra::physics {

// A slot and the generation of the slot, so a handle to a removed collider, body or joint is
// reported as stale instead of silently reaching whatever took its place.
template <class Tag> struct Handle {
    static constexpr std::uint32_t kNone = 0xFFFFFFFFu;
    std::uint32_t index = kNone;
    std::uint32_t generation = 0;

    constexpr bool valid() const { return index != kNone; }
    bool operator==(const Handle&) const = default;
    auto operator<=>(const Handle&) const = default;
};

using ColliderHandle = Handle<struct ColliderTag>;
using BodyHandle = Handle<struct BodyTag>;
using JointHandle = Handle<struct JointTag>;

inline constexpr int kLayerCount = 32;
inline constexpr std::uint32_t kAllLayers = 0xFFFFFFFFu;

// The mask bit of one layer: a query with mask ~layerBit(8) hits every layer but 8.
constexpr std::uint32_t layerBit(int layer) {
    return std::uint32_t{1} << layer;
}

struct Pose {
    glm::vec3 position{0.0f};
    glm::quat rotation{1.0f, 0.0f, 0.0f, 0.0f}; // w, x, y, z: the identity
};

enum class ShapeKind { Box, Sphere, Capsule, Mesh };

// A collider as its owner describes it. Sizes are in the owner's local units and are multiplied by
// `scale` (the owner's world scale), the way a scaled greybox cube gets a scaled box.
struct ColliderDesc {
    ShapeKind shape = ShapeKind::Box;
    glm::vec3 halfExtents{0.5f};        // box, before scaling; every component > 0
    float radius = 0.5f;                // sphere and capsule; > 0
    float height = 2.0f;                // capsule, end to end along local y, caps included; below
                                        // 2 * radius the capsule is a sphere
    std::vector<glm::vec3> vertices;    // mesh, in the owner's local axes
    std::vector<std::uint32_t> indices; // mesh triangles, three per triangle, counter-clockwise seen
                                        // from the front (rays hit front faces only); unused by a hull
    bool convex = false;                // mesh: collide as the convex hull of the vertices (the only
                                        // kind of mesh a dynamic body may carry)
    glm::vec3 center{0.0f};             // offset of the shape from its owner, in the owner's axes
    glm::vec3 scale{1.0f};              // non-uniform scale stretches a sphere by its largest axis
                                        // and a capsule's radius by the larger of x and z
    bool enabled = true;
    bool isTrigger = false; // reports overlaps, never pushes anything
    int layer = 0;          // 0..31
    std::uint64_t userId = 0;

    static ColliderDesc box(glm::vec3 halfExtents);
    static ColliderDesc sphere(float radius);
    static ColliderDesc capsule(float radius, float height);
    static ColliderDesc mesh(std::vector<glm::vec3> vertices, std::vector<std::uint32_t> indices,
                             bool convex);
};

struct BodyDesc {
    float mass = 1.0f; // kg, > 0; kept while kinematic so the body weighs this when released
    bool isKinematic = false;
    bool useGravity = true;
    float linearDamping = 0.0f;   // 1/s
    float angularDamping = 0.05f; // 1/s
    float friction = 0.6f;        // against static colliders; two bodies use the product
    float restitution = 0.0f;     // bounciness, 0..1
    bool continuous = false;      // sweep fast, small bodies (arrows) so they cannot tunnel
    std::uint64_t userId = 0;
};

// How addForce reads its vector: Force (newtons, spread over the next step), Acceleration (m/s^2
// over the next step, whatever the mass), Impulse (newton-seconds, at once) or VelocityChange
// (m/s, at once, whatever the mass).
enum class ForceMode { Force, Acceleration, Impulse, VelocityChange };

// A hinge between a body and the world. Anchor and axis are in the body owner's local axes, fixed
// to the world where they are when the joint is made.
struct HingeDesc {
    glm::vec3 anchor{0.0f};
    glm::vec3 axis{1.0f, 0.0f, 0.0f};
    bool useLimits = false;
    float minAngle = -90.0f; // degrees, about the axis, from the pose at creation
    float maxAngle = 90.0f;
};

enum class QueryTriggers { Ignore, Collide };

struct RayHit {
    ColliderHandle collider;
    BodyHandle body; // invalid when the collider is static or the mover's
    std::uint64_t userId = 0;
    glm::vec3 point{0.0f};
    glm::vec3 normal{0.0f};
    float distance = 0.0f;
};

// One trigger overlapping one other collider after a step. Each overlap appears once: when both
// are triggers, `trigger` is the one with the lower handle.
struct TriggerPair {
    ColliderHandle trigger;
    ColliderHandle other;
    std::uint64_t triggerUserId = 0;
    std::uint64_t otherUserId = 0;
    bool operator==(const TriggerPair&) const = default;
};

// Two solid colliders that started touching during the last step. `a` has the lower handle; the
// normal points from b toward a; relativeSpeed is how fast the two were moving against each other
// at the contact point just before the step (the speed of the impact).
struct ContactEvent {
    ColliderHandle a;
    ColliderHandle b;
    std::uint64_t userIdA = 0;
    std::uint64_t userIdB = 0;
    glm::vec3 point{0.0f};
    glm::vec3 normal{0.0f};
    float relativeSpeed = 0.0f;
};

} // namespace wendra::physics
