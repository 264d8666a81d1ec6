#pragma once
// Small value types shared by the navigation calls: handles, path results, agent tuning and
// obstacle shapes.
#include <cstdint>
#include <glm/vec3.hpp>
#include <vector>

namespace wendra::nav {

// Handles are plain numbers that are never reused within one world, so a stale handle is reported
// as unknown instead of silently reaching a newer agent or obstacle.
struct AgentId {
    std::uint32_t value = 0;
    bool operator==(const AgentId&) const = default;
    auto operator<=>(const AgentId&) const = default;
};

struct ObstacleId {
    std::uint32_t value = 0;
    bool operator==(const ObstacleId&) const = default;
    auto operator<=>(const ObstacleId&) const = default;
};

enum class PathStatus {
    Invalid,  // no path: an end could not be placed on the mesh, or nothing was asked
    Partial,  // the goal is unreachable; the path ends at the closest reachable point
    Complete, // the path ends at the goal (snapped onto the mesh)
};

struct NavPath {
    PathStatus status = PathStatus::Invalid;
    std::vector<glm::vec3> corners; // start, every turn, end; empty when the status is Invalid
};

// Tuning of one agent. Units: metres, seconds, degrees.
struct AgentParams {
    float speed = 3.5f;            // top walking speed, m/s; 0 holds the agent where it is
    float acceleration = 8.0f;     // m/s^2, both for speeding up and for braking into the stop
    float angularSpeed = 120.0f;   // degrees/s at which the facing turns toward the walking direction
    float stoppingDistance = 0.0f; // the agent stops this far (along the path) short of its destination
};

// An oriented box: the shape of a door, a bed, a crate. It turns about +y only; a positive yaw turns
// +z toward +x, like every yaw in the game.
struct ObstacleBox {
    glm::vec3 centre{0.0f};
    glm::vec3 halfExtents{0.5f};
    float yawDegrees = 0.0f;
    bool carving = true; // cuts the mesh while enabled; a non-carving obstacle leaves paths alone
    bool enabled = true;
};

struct NavMeshInfo {
    int tileLayers = 0; // tile-cache layers: roughly tiles times the storeys they hold
    int polygons = 0;
    glm::vec3 boundsMin{0.0f};
    glm::vec3 boundsMax{0.0f};
};

} // namespace wendra::nav
