#pragma once
// Conversions between the game's glm types and Bullet's, and the checks every pose and vector
// from the engine goes through before it reaches Bullet.
#include "platform/physics/PhysicsError.h"
#include "platform/physics/PhysicsTypes.h"

#include <LinearMath/btTransform.h>
#include <cmath>
#include <string>

namespace wendra::physics::internal {

inline btVector3 toBt(glm::vec3 v) {
    return {v.x, v.y, v.z};
}
inline glm::vec3 toGlm(const btVector3& v) {
    return {v.x(), v.y(), v.z()};
}
inline btQuaternion toBt(glm::quat q) {
    return {q.x, q.y, q.z, q.w};
}
inline glm::quat toGlm(const btQuaternion& q) {
    return {q.w(), q.x(), q.y(), q.z()};
}

inline Pose toPose(const btTransform& t) {
    return {toGlm(t.getOrigin()), toGlm(t.getRotation())};
}

inline bool finite(float v) {
    return std::isfinite(v);
}
inline bool finite(glm::vec3 v) {
    return finite(v.x) && finite(v.y) && finite(v.z);
}

inline void requireFinite(glm::vec3 v, const char* call, const char* what) {
    if (!finite(v)) throw PhysicsError(std::string(call) + ": " + what + " is not finite");
}

inline void requireFinite(float v, const char* call, const char* what) {
    if (!finite(v)) throw PhysicsError(std::string(call) + ": " + what + " is not finite");
}

// A pose from the engine: finite, and a rotation that is normalised (a zero quaternion means no
// rotation, as everywhere in the engine).
inline btTransform checkedPose(const Pose& pose, const char* call) {
    requireFinite(pose.position, call, "position");
    const glm::quat q = pose.rotation;
    if (!finite(q.x) || !finite(q.y) || !finite(q.z) || !finite(q.w))
        throw PhysicsError(std::string(call) + ": rotation is not finite");
    btQuaternion rotation = toBt(q);
    const btScalar length = rotation.length();
    if (length < btScalar(1e-6))
        rotation = btQuaternion::getIdentity();
    else
        rotation /= length;
    return btTransform(rotation, toBt(pose.position));
}

} // namespace wendra::physics::internal
