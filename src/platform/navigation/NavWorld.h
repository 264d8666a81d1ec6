#pragma once
// The navigation of one loaded scene: the mesh built from the static geometry, the obstacles that
// carve it, path and point queries, and the agents walking it.
//
// Stepping: the engine calls update(dt) once per fixed step (0.02 s). Obstacle changes made since
// the previous step (add, move, remove, carving or enabled switched) are applied to the mesh at the
// start of that update, completely: when update returns, paths and agents already see them, and
// every agent with a destination has planned again around them. applyObstacleChanges() does the
// same at once, for a query that must see a change without advancing time.
//
// Determinism: the same mesh, obstacles and calls give bit-identical agent positions, run after run.
// Agents are stepped in the order they were added, and no agent reacts to another.
//
// Threads: one at a time. Even the const queries share search space inside the world.
//
// Errors: bad input (not finite numbers, negative sizes, unknown handles, more carving than
// NavSettings::maxObstacles allows) throws NavError and changes nothing. A point the game asks about that is
// simply off the mesh is no error: the call says so by its result.
#include "platform/navigation/NavError.h"
#include "platform/navigation/NavGeometry.h"
#include "platform/navigation/NavSettings.h"
#include "platform/navigation/NavTypes.h"

#include <glm/vec3.hpp>
#include <memory>
#include <optional>
#include <string>

namespace wendra::nav {

class NavWorld {
public:
    NavWorld();
    ~NavWorld();
    NavWorld(NavWorld&&) noexcept;
    NavWorld& operator=(NavWorld&&) noexcept;
    NavWorld(const NavWorld&) = delete;
    NavWorld& operator=(const NavWorld&) = delete;

    // --- Mesh -------------------------------------------------------------------------------------
    // Builds (or rebuilds) the mesh. Obstacles carve the new mesh straight away and agents are put
    // back on it (nearest point) and plan again. On failure the previous mesh, if any, stays.
    void build(const NavGeometry& geometry, const NavSettings& settings = {});
    // What build would refuse in the settings, or in geometry spanning these bounds, before any of
    // it is voxelised: "" when nothing. Scenes are checked with these as they load.
    static std::string settingsFault(const NavSettings& settings);
    static std::string extentFault(const glm::vec3& boundsMin, const glm::vec3& boundsMax,
                                   const NavSettings& settings);
    // The most tiles the mesh covers, walkable or not: each column of tiles is voxelised, and
    // more than this many with floor in them would not fit the polygon references anyway.
    static constexpr int kMaxTiles = 4096;
    bool hasMesh() const;
    NavMeshInfo meshInfo() const;
    const NavSettings& settings() const;

    // --- Obstacles --------------------------------------------------------------------------------
    // A carving, enabled obstacle keeps agents out of its box widened by the agent radius, and out of
    // the agent height of floor beneath it (nothing walks under a closed door). A box that spans many
    // tiles is cut in several pieces, each counting against NavSettings::maxObstacles.
    // Obstacles added before build() have their box cut out of the mesh as polygons of its own
    // (up to 62 boxes that do not overlap): switching such an obstacle on or off only shuts or
    // opens those polygons, which is what a door does many times a minute. Moved or resized, it
    // carves like one added later, which rebuilds the tiles it touches on every change.
    ObstacleId addObstacle(const ObstacleBox& box);
    void removeObstacle(ObstacleId id);
    bool hasObstacle(ObstacleId id) const;
    void setObstaclePose(ObstacleId id, const glm::vec3& centre, float yawDegrees);
    void setObstacleHalfExtents(ObstacleId id, const glm::vec3& halfExtents);
    void setObstacleCarving(ObstacleId id, bool carving);
    void setObstacleEnabled(ObstacleId id, bool enabled);
    const ObstacleBox& obstacle(ObstacleId id) const;
    // Whether the obstacle is cut into the mesh now (false until the change is applied).
    bool obstacleCarvesMesh(ObstacleId id) const;
    void applyObstacleChanges();

    // --- Queries (all areas) ----------------------------------------------------------------------
    // Corners from the start to the end, both snapped onto the mesh. An unreachable end gives a
    // Partial path to the closest reachable point; an end or start off the mesh gives Invalid.
    NavPath findPath(const glm::vec3& from, const glm::vec3& to) const;
    // The closest mesh point within maxDistance of point, or nothing.
    std::optional<glm::vec3> nearestPoint(const glm::vec3& point, float maxDistance) const;
    // Whether the mesh runs directly above or below the point within verticalTolerance.
    bool isOnMesh(const glm::vec3& point, float verticalTolerance = 0.5f) const;

    // --- Agents -----------------------------------------------------------------------------------
    // The agent stands at the mesh point nearest to position (see NavSettings::snapExtents). Without a
    // mesh, or far from it, it keeps the position, stands still and reports agentOnMesh() false.
    AgentId addAgent(const glm::vec3& position, const AgentParams& params = {});
    void removeAgent(AgentId id);
    bool hasAgent(AgentId id) const;

    // Teleport, for when the engine moves the agent's object. The agent keeps its destination and
    // plans again from the new place. False when the new place is off the mesh.
    bool warpAgent(AgentId id, const glm::vec3& position);
    // False, keeping the previous destination, when the agent is off the mesh or the destination is
    // not within snapExtents of it. The path is planned in the next update; until then it is pending.
    bool setDestination(AgentId id, const glm::vec3& destination);
    // Forgets the destination; the agent stops where it is.
    void resetPath(AgentId id);

    void setAgentParams(AgentId id, const AgentParams& params);
    const AgentParams& agentParams(AgentId id) const;
    void setAgentSpeed(AgentId id, float speed);
    void setAgentStoppingDistance(AgentId id, float stoppingDistance);
    // A disabled agent stands still (zero velocity) and keeps its destination for when it is enabled.
    void setAgentEnabled(AgentId id, bool enabled);
    bool agentEnabled(AgentId id) const;
    void setAgentYaw(AgentId id, float yawDegrees);

    glm::vec3 agentPosition(AgentId id) const;
    // Metres per second over the last step; exactly zero while the agent stands.
    glm::vec3 agentVelocity(AgentId id) const;
    // Facing in degrees (0..360, 0 faces +z, 90 faces +x) and as a unit vector on the ground.
    float agentYaw(AgentId id) const;
    glm::vec3 agentForward(AgentId id) const;
    bool agentOnMesh(AgentId id) const;
    std::optional<glm::vec3> agentDestination(AgentId id) const;
    bool pathPending(AgentId id) const;
    PathStatus pathStatus(AgentId id) const;
    // The agent stands at the end of its path (its stopping distance short of it).
    bool agentArrived(AgentId id) const;
    // Along the path to its end: 0 without a destination, infinity while pending or unplannable.
    float remainingDistance(AgentId id) const;

    // --- Stepping ---------------------------------------------------------------------------------
    // Applies obstacle changes, then moves every enabled agent by one step of dt seconds (dt > 0).
    void update(float dt);

private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
};

} // namespace wendra::nav
