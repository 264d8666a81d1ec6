#include "platform/navigation/internal/PathFollower.h"

#include <algorithm>
#include <cmath>
#include <glm/geometric.hpp>
#include <limits>

namespace wendra::nav::internal {
namespace {

constexpr int kMaxPathPolys = 2048;
// Corners looked ahead each step; enough to see the end of any path short enough to brake on.
constexpr int kMaxCorners = 16;
constexpr int kMaxStraightPath = 256;
// Within this of the stopping point the agent counts as there: it keeps re-plans after an obstacle
// change from nudging a standing agent by rounding noise.
constexpr float kArriveEpsilon = 1.0e-3f;
// Legs are walked in pieces: Detour's surface walk visits a bounded number of polygons per call.
constexpr float kMaxPiece = 0.5f;
// Steps of (almost) no progress before the agent re-plans, and re-plans before it gives up and stands.
constexpr int kStallSteps = 10;
constexpr int kMaxStallReplans = 2;
constexpr float kDegPerRad = 57.29577951308232f;

glm::vec3 toVec(const float* p) {
    return {p[0], p[1], p[2]};
}

float wrap360(float degrees) {
    float w = std::fmod(degrees, 360.0f);
    if (w < 0.0f) w += 360.0f;
    return w >= 360.0f ? 0.0f : w;
}

} // namespace

PathFollower::PathFollower(const AgentParams& params, const glm::vec3& position)
    : params_(params), position_(position) {
    corridor_.init(kMaxPathPolys);
}

glm::vec3 PathFollower::forward() const {
    const float r = yaw_ / kDegPerRad;
    return {std::sin(r), 0.0f, std::cos(r)};
}

void PathFollower::standStill() {
    speed_ = 0.0f;
    velocity_ = glm::vec3(0.0f);
}

void PathFollower::place(NavMeshRuntime* mesh, const glm::vec3& position, const float* snapExtents) {
    standStill();
    motion_ = Motion::Idle;
    stalledSteps_ = 0;
    stallReplans_ = 0;
    float nearest[3];
    const float p[3] = {position.x, position.y, position.z};
    const dtPolyRef ref = mesh != nullptr ? mesh->nearestPoly(p, snapExtents, nearest) : 0;
    if (ref == 0) {
        onMesh_ = false;
        position_ = position;
        pending_ = false;
        return;
    }
    onMesh_ = true;
    corridor_.reset(ref, nearest);
    position_ = toVec(nearest);
    // A teleport keeps the errand: the agent plans again from where it now stands.
    pending_ = destination_.has_value();
}

void PathFollower::meshChanged(NavMeshRuntime* mesh, bool replaced, const float* snapExtents) {
    const bool footingValid = onMesh_ && !replaced && mesh != nullptr &&
                              mesh->mesh().isValidPolyRef(corridor_.getFirstPoly()) &&
                              mesh->passable(corridor_.getFirstPoly());
    if (!footingValid) {
        // Also the agent that stood where an obstacle now carves: it is put on the nearest free ground
        // (and plans again, like any agent placed with an errand).
        place(mesh, position_, snapExtents);
        return;
    }
    const float here[3] = {position_.x, position_.y, position_.z};
    corridor_.reset(corridor_.getFirstPoly(), here);
    stalledSteps_ = 0;
    stallReplans_ = 0;
    if (destination_) pending_ = true;
}

bool PathFollower::requestDestination(NavMeshRuntime* mesh, const glm::vec3& destination,
                                      const float* snapExtents) {
    if (!onMesh_ || mesh == nullptr) return false;
    const float p[3] = {destination.x, destination.y, destination.z};
    float nearest[3];
    if (mesh->nearestPoly(p, snapExtents, nearest) == 0) return false;
    // Game code often repeats the same destination every frame; that must not restart the trip.
    if (destination_ && *destination_ == destination && (pending_ || status_ != PathStatus::Invalid))
        return true;
    destination_ = destination;
    pending_ = true;
    stallReplans_ = 0;
    return true;
}

void PathFollower::clearDestination() {
    destination_.reset();
    pending_ = false;
    status_ = PathStatus::Invalid;
    motion_ = Motion::Idle;
    standStill();
    if (onMesh_) {
        const float here[3] = {position_.x, position_.y, position_.z};
        corridor_.reset(corridor_.getFirstPoly(), here);
    }
}

void PathFollower::setEnabled(bool enabled) {
    enabled_ = enabled;
    if (!enabled_) standStill();
}

void PathFollower::setYaw(float degrees) {
    yaw_ = wrap360(degrees);
}

void PathFollower::step(NavMeshRuntime* mesh, float dt, const float* snapExtents) {
    if (!enabled_ || !onMesh_ || mesh == nullptr) {
        standStill();
        return;
    }
    if (pending_) plan(*mesh, snapExtents);
    if (motion_ != Motion::Moving) {
        standStill();
        return;
    }
    advance(*mesh, dt);
}

void PathFollower::plan(NavMeshRuntime& mesh, const float* snapExtents) {
    pending_ = false;
    stalledSteps_ = 0;
    motion_ = Motion::Idle;
    status_ = PathStatus::Invalid;
    if (!destination_) return;

    const float goal[3] = {destination_->x, destination_->y, destination_->z};
    float snappedGoal[3];
    const dtPolyRef goalRef = mesh.nearestPoly(goal, snapExtents, snappedGoal);
    if (goalRef == 0) return;

    dtPolyRef path[kMaxPathPolys];
    float end[3];
    bool partial = false;
    const float from[3] = {position_.x, position_.y, position_.z};
    const int count = mesh.planPath(corridor_.getFirstPoly(), from, goalRef, snappedGoal, path, kMaxPathPolys,
                                    end, &partial);
    if (count == 0) return;

    corridor_.setCorridor(end, path, count);
    status_ = partial ? PathStatus::Partial : PathStatus::Complete;
    motion_ = Motion::Moving;
}

void PathFollower::advance(NavMeshRuntime& mesh, float dt) {
    float corners[kMaxCorners * 3];
    unsigned char flags[kMaxCorners];
    dtPolyRef polys[kMaxCorners];
    const int count =
        corridor_.findCorners(corners, flags, polys, kMaxCorners, &mesh.query(), &mesh.filter());
    const glm::vec3 start = position_;
    if (count == 0) {
        motion_ = Motion::Arrived;
        standStill();
        return;
    }

    float along = 0.0f;
    glm::vec3 prev = start;
    for (int i = 0; i < count; ++i) {
        along += glm::distance(prev, toVec(&corners[i * 3]));
        prev = toVec(&corners[i * 3]);
    }
    const bool endInSight = (flags[count - 1] & DT_STRAIGHTPATH_END) != 0;
    if (endInSight && along <= params_.stoppingDistance + kArriveEpsilon) {
        motion_ = Motion::Arrived;
        standStill();
        return;
    }

    // Braking follows v^2 = 2 a d, so the agent slows smoothly and comes to rest on the stopping point.
    float desired = params_.speed;
    float toStop = std::numeric_limits<float>::infinity();
    if (endInSight) {
        toStop = along - params_.stoppingDistance;
        desired = std::min(desired, std::sqrt(2.0f * params_.acceleration * toStop));
    }
    speed_ = std::min(speed_ + params_.acceleration * dt, desired);
    if (speed_ <= 0.0f) {
        standStill();
        return;
    }
    float travel = speed_ * dt;
    bool arriving = false;
    if (travel >= toStop - kArriveEpsilon) {
        travel = toStop;
        arriving = true;
    }

    // Walk the corners, leg by leg, so a step that rounds a corner follows it instead of cutting it.
    prev = start;
    float left = travel;
    for (int i = 0; i < count && left > 0.0f; ++i) {
        const glm::vec3 corner = toVec(&corners[i * 3]);
        const float leg = glm::distance(prev, corner);
        const glm::vec3 goal = leg > left ? prev + (corner - prev) * (left / leg) : corner;
        moveAlongLeg(mesh, prev, goal);
        left -= std::min(leg, left);
        prev = goal;
    }

    glm::vec3 now = toVec(corridor_.getPos());
    // The corridor keeps its old height whenever the agent ends a move on a polygon border (path
    // corners are mesh vertices, so it often does): on a flight of stairs it would float or sink.
    // The border point's own height is the right one.
    float closest[3];
    if (dtStatusSucceed(
            mesh.query().closestPointOnPoly(corridor_.getFirstPoly(), &now.x, closest, nullptr))) {
        now.y = closest[1];
    }
    const glm::vec3 moved = now - start;
    position_ = now;
    turnToward(moved, dt);

    if (arriving) {
        motion_ = Motion::Arrived;
        standStill();
        return;
    }
    velocity_ = moved / dt;

    // A leg the surface walk cannot follow (rounding on a portal, a corridor gone stale) shows up as
    // steps without progress: re-plan a couple of times, then stand rather than tread on the spot.
    if (glm::length(moved) < 0.1f * travel) {
        if (++stalledSteps_ >= kStallSteps) {
            stalledSteps_ = 0;
            if (++stallReplans_ > kMaxStallReplans) {
                motion_ = Motion::Arrived;
                standStill();
            } else {
                pending_ = true;
            }
        }
    } else {
        stalledSteps_ = 0;
    }
}

void PathFollower::moveAlongLeg(NavMeshRuntime& mesh, const glm::vec3& from, const glm::vec3& to) {
    const float length = glm::distance(from, to);
    const int pieces = std::max(1, static_cast<int>(std::ceil(length / kMaxPiece)));
    for (int p = 1; p <= pieces; ++p) {
        const glm::vec3 target = from + (to - from) * (static_cast<float>(p) / static_cast<float>(pieces));
        const float t[3] = {target.x, target.y, target.z};
        corridor_.movePosition(t, &mesh.query(), &mesh.filter());
    }
}

void PathFollower::turnToward(const glm::vec3& direction, float dt) {
    if (direction.x * direction.x + direction.z * direction.z < 1.0e-12f) return;
    const float target = wrap360(std::atan2(direction.x, direction.z) * kDegPerRad);
    float delta = std::fmod(target - yaw_ + 540.0f, 360.0f) - 180.0f;
    const float maxTurn = params_.angularSpeed * dt;
    delta = std::clamp(delta, -maxTurn, maxTurn);
    yaw_ = wrap360(yaw_ + delta);
}

float PathFollower::remainingDistance(const NavMeshRuntime* mesh) const {
    if (!destination_ || !onMesh_ || mesh == nullptr) return 0.0f;
    if (pending_ || status_ == PathStatus::Invalid) return std::numeric_limits<float>::infinity();
    float points[kMaxStraightPath * 3];
    unsigned char flags[kMaxStraightPath];
    int count = 0;
    mesh->query().findStraightPath(corridor_.getPos(), corridor_.getTarget(), corridor_.getPath(),
                                   corridor_.getPathCount(), points, flags, nullptr, &count,
                                   kMaxStraightPath);
    float total = 0.0f;
    glm::vec3 prev = position_;
    for (int i = 0; i < count; ++i) {
        total += glm::distance(prev, toVec(&points[i * 3]));
        prev = toVec(&points[i * 3]);
    }
    if (count == 0 || (flags[count - 1] & DT_STRAIGHTPATH_END) == 0) {
        total += glm::distance(prev, toVec(corridor_.getTarget()));
    }
    return total;
}

} // namespace wendra::nav::internal
