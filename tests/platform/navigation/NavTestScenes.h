#pragma once
// Small scenes the navigation tests build, each just big enough to show one behaviour.
#include "platform/navigation/NavGeometry.h"
#include "platform/navigation/NavTypes.h"
#include "platform/navigation/NavWorld.h"

#include <functional>
#include <glm/vec3.hpp>

namespace wendra::nav::test {

constexpr float kStep = 0.02f;

// A 12 m square floor (top at y = 0) split along z = 0 by a wall with a 1.6 m doorway at x = -0.8..0.8.
inline NavGeometry doorwayScene() {
    NavGeometry g;
    g.addBox({0.0f, -0.1f, 0.0f}, {6.0f, 0.1f, 6.0f});
    g.addBox({-3.4f, 1.25f, 0.0f}, {2.6f, 1.25f, 0.1f});
    g.addBox({3.4f, 1.25f, 0.0f}, {2.6f, 1.25f, 0.1f});
    return g;
}

// The door that fits the doorway of doorwayScene.
inline ObstacleBox doorwayDoor() {
    ObstacleBox door;
    door.centre = {0.0f, 1.1f, 0.0f};
    door.halfExtents = {0.8f, 1.1f, 0.05f};
    return door;
}

// A 10 m square ground floor (top at y = 0) and a gallery above its far part (z = 2..5, top at
// y = 3), reached by a straight flight of fifteen 0.2 m steps along +z from z = -3 to z = 2.
inline NavGeometry galleryScene() {
    NavGeometry g;
    g.addBox({0.0f, -0.1f, 0.0f}, {5.0f, 0.1f, 5.0f});
    g.addBox({0.0f, 2.9f, 3.5f}, {5.0f, 0.1f, 1.5f});
    constexpr int kSteps = 15;
    constexpr float kRise = 0.2f;
    constexpr float kTread = 5.0f / kSteps;
    for (int i = 0; i < kSteps; ++i) {
        const float top = kRise * static_cast<float>(i + 1);
        const float z = -3.0f + kTread * (static_cast<float>(i) + 0.5f);
        g.addBox({0.0f, top * 0.5f, z}, {1.0f, top * 0.5f, kTread * 0.5f});
    }
    return g;
}

// Steps the world until done() holds or maxSteps have run; returns the steps taken.
inline int stepUntil(NavWorld& world, int maxSteps, const std::function<bool()>& done) {
    for (int i = 0; i < maxSteps; ++i) {
        if (done()) return i;
        world.update(kStep);
    }
    return maxSteps;
}

} // namespace wendra::nav::test
