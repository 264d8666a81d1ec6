#pragma once
// Small scene-building helpers shared by the physics tests: greybox boxes, a floor, stairs, ramps.
#include "platform/physics/PhysicsWorld.h"

#include <cmath>
#include <glm/gtc/quaternion.hpp>

namespace wendra::physics::test {

constexpr float kDt = 0.02f;

inline Pose at(glm::vec3 position) {
    return Pose{position, glm::quat(1, 0, 0, 0)};
}

inline Pose at(glm::vec3 position, float degrees, glm::vec3 axis) {
    return Pose{position, glm::angleAxis(glm::radians(degrees), glm::normalize(axis))};
}

inline ColliderHandle addBox(PhysicsWorld& world, glm::vec3 centre, glm::vec3 half, std::uint64_t id = 0,
                             int layer = 0, bool trigger = false) {
    ColliderDesc desc = ColliderDesc::box(half);
    desc.userId = id;
    desc.layer = layer;
    desc.isTrigger = trigger;
    return world.addCollider(desc, at(centre));
}

// A 40 m square floor whose top is at y = 0.
inline ColliderHandle addFloor(PhysicsWorld& world, std::uint64_t id = 1) {
    return addBox(world, {0, -0.5f, 0}, {20, 0.5f, 20}, id);
}

// Steps of `rise` and `run` going up along +z from z = startZ, each a box from the floor up.
inline void addStairs(PhysicsWorld& world, int steps, float rise, float run, float startZ,
                      std::uint64_t firstId) {
    for (int i = 0; i < steps; ++i) {
        const float top = rise * float(i + 1);
        addBox(world, {0, top * 0.5f, startZ + run * (float(i) + 0.5f)}, {1.5f, top * 0.5f, run * 0.5f},
               firstId + std::uint64_t(i));
    }
}

// A ramp rising along +z at `degrees`, its lower edge on the floor at z = startZ.
inline ColliderHandle addRamp(PhysicsWorld& world, float degrees, float startZ, std::uint64_t id) {
    const float length = 6.0f, thickness = 0.4f;
    const float a = glm::radians(degrees);
    // The top face's lower edge sits on the floor at startZ; the box hangs below its top face.
    const glm::vec3 up(0, std::cos(a), -std::sin(a));
    const glm::vec3 along(0, std::sin(a), std::cos(a));
    const glm::vec3 centre = glm::vec3(0, 0, startZ) + along * (length * 0.5f) - up * (thickness * 0.5f);
    ColliderDesc desc = ColliderDesc::box({1.5f, thickness * 0.5f, length * 0.5f});
    desc.userId = id;
    return world.addCollider(desc, at(centre, -degrees, {1, 0, 0}));
}

inline BodyHandle addBoxBody(PhysicsWorld& world, glm::vec3 centre, glm::vec3 half, float mass,
                             bool kinematic, std::uint64_t id, ColliderHandle* colliderOut = nullptr) {
    BodyDesc body;
    body.mass = mass;
    body.isKinematic = kinematic;
    body.userId = id;
    const BodyHandle handle = world.addBody(body, at(centre));
    ColliderDesc desc = ColliderDesc::box(half);
    desc.userId = id;
    const ColliderHandle collider = world.addCollider(handle, desc);
    if (colliderOut != nullptr) *colliderOut = collider;
    return handle;
}

inline void stepFor(PhysicsWorld& world, float seconds) {
    const int steps = int(std::lround(seconds / kDt));
    for (int i = 0; i < steps; ++i)
        world.step(kDt);
}

} // namespace wendra::physics::test
