#pragma once
// One agent walking the mesh: plans a corridor of polygons to its destination, walks the corners of
// the straightened path at its own speed and acceleration, brakes so that it comes to rest exactly
// its stopping distance short of the end, and turns its facing toward where it walks.
//
// No crowd avoidance: agents pass through each other. In exchange every step is plain arithmetic on
// the mesh, so identical inputs give identical positions, bit for bit.
#include "platform/navigation/NavTypes.h"
#include "platform/navigation/internal/NavMeshRuntime.h"

#include <DetourPathCorridor.h>
#include <glm/vec3.hpp>
#include <optional>

namespace wendra::nav::internal {

class PathFollower {
public:
    PathFollower(const AgentParams& params, const glm::vec3& position);
    PathFollower(const PathFollower&) = delete;
    PathFollower& operator=(const PathFollower&) = delete;

    // Puts the agent at the mesh point nearest to position (a teleport). Off the mesh, or with no mesh,
    // the agent keeps the position given and stands still until placed again.
    void place(NavMeshRuntime* mesh, const glm::vec3& position, const float* snapExtents);

    // After tiles were rebuilt (or the whole mesh replaced) polygon references may be stale: the agent
    // finds its footing again and plans anew toward its destination.
    void meshChanged(NavMeshRuntime* mesh, bool replaced, const float* snapExtents);

    // False, changing nothing, when the agent is off the mesh or the destination is not near it.
    bool requestDestination(NavMeshRuntime* mesh, const glm::vec3& destination, const float* snapExtents);
    void clearDestination();

    void setParams(const AgentParams& params) { params_ = params; }
    void setEnabled(bool enabled);
    void setYaw(float degrees);

    void step(NavMeshRuntime* mesh, float dt, const float* snapExtents);

    const AgentParams& params() const { return params_; }
    bool enabled() const { return enabled_; }
    bool onMesh() const { return onMesh_; }
    const glm::vec3& position() const { return position_; }
    const glm::vec3& velocity() const { return velocity_; }
    float yaw() const { return yaw_; }
    glm::vec3 forward() const;
    bool pathPending() const { return pending_; }
    PathStatus pathStatus() const { return status_; }
    bool arrived() const { return motion_ == Motion::Arrived; }
    const std::optional<glm::vec3>& destination() const { return destination_; }
    float remainingDistance(const NavMeshRuntime* mesh) const;

private:
    enum class Motion { Idle, Moving, Arrived };

    void plan(NavMeshRuntime& mesh, const float* snapExtents);
    void advance(NavMeshRuntime& mesh, float dt);
    void moveAlongLeg(NavMeshRuntime& mesh, const glm::vec3& from, const glm::vec3& to);
    void standStill();
    void turnToward(const glm::vec3& direction, float dt);

    AgentParams params_;
    bool enabled_ = true;
    bool onMesh_ = false;
    glm::vec3 position_;
    glm::vec3 velocity_{0.0f};
    float speed_ = 0.0f; // current speed along the path
    float yaw_ = 0.0f;   // degrees, 0..360, 0 faces +z
    std::optional<glm::vec3> destination_;
    bool pending_ = false;
    PathStatus status_ = PathStatus::Invalid;
    Motion motion_ = Motion::Idle;
    int stalledSteps_ = 0;
    int stallReplans_ = 0;
    dtPathCorridor corridor_;
};

} // namespace wendra::nav::internal
