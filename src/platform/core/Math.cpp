/*
 * Implements the scalar, vector and quaternion helpers. Callers pass degrees, which are converted
 * to radians only around the trigonometric and glm calls. The functions build on one another:
 * wrapping and clamping serve the angle helpers, and the normalizing functions give the rotation
 * builders a zero vector or the identity to test for, so degenerate input yields a defined result
 * instead of a division by zero.
 */
#include "platform/core/Math.h"

#include <algorithm>
#include <cmath>
#include <glm/gtx/quaternion.hpp>

namespace wendra::math {

float clamp01(float v) {
    return std::clamp(v, 0.0f, 1.0f);
}
float lerpUnclamped(float a, float b, float t) {
    return a + (b - a) * t;
}
float lerp(float a, float b, float t) {
    return lerpUnclamped(a, b, clamp01(t));
}
Vec3 lerp(Vec3 a, Vec3 b, float t) {
    return a + (b - a) * clamp01(t);
}

float repeat(float t, float length) {
    if (length <= 0) return 0;
    // floor makes negative input wrap upwards: repeat(-1, 3) is -1 + 3 = 2. The clamp catches
    // rounding that would land just outside the range.
    return std::clamp(t - std::floor(t / length) * length, 0.0f, length);
}

float pingPong(float t, float length) {
    if (length <= 0) return 0;
    // One full cycle is there and back, hence twice the length. pingPong(5, 3) keeps t = 5 within
    // 6 and returns 3 - |5 - 3| = 1.
    t = repeat(t, length * 2);
    return length - std::fabs(t - length);
}

float moveTowards(float current, float target, float maxDelta) {
    if (std::fabs(target - current) <= maxDelta) return target;
    return current + (target > current ? maxDelta : -maxDelta);
}

Vec3 moveTowards(Vec3 current, Vec3 target, float maxDistance) {
    Vec3 d = target - current;
    float len = glm::length(d);
    if (len <= maxDistance || len == 0) return target;
    return current + d / len * maxDistance;
}

float distance(Vec3 a, Vec3 b) {
    return glm::length(a - b);
}

Vec3 normalized(Vec3 v) {
    float len = glm::length(v);
    return len > 1e-5f ? v / len : Vec3(0);
}

float angleBetween(Vec3 a, Vec3 b) {
    float denom = std::sqrt(glm::dot(a, a) * glm::dot(b, b));
    if (denom < 1e-15f) return 0;
    // Rounding can push the cosine of parallel vectors just past 1, where acos gives NaN.
    return std::acos(std::clamp(glm::dot(a, b) / denom, -1.0f, 1.0f)) * kRad2Deg;
}

float signedAngle(Vec3 from, Vec3 to, Vec3 axis) {
    float angle = angleBetween(from, to);
    // Turning from kForward to kRight about kUp gives +90, and the reverse gives -90. Exactly
    // opposite vectors have a zero cross product and stay positive.
    return glm::dot(axis, glm::cross(from, to)) < 0 ? -angle : angle;
}

float deltaAngle(float a, float b) {
    // From 10 to 350 the wrapped difference is 340, which becomes -20. The result lies above -180
    // and up to 180 inclusive.
    float d = repeat(b - a, 360.0f);
    return d > 180.0f ? d - 360.0f : d;
}

float wrapDegrees360(float degrees) {
    float r = std::fmod(degrees, 360.0f);
    if (r < 0) r += 360.0f;
    // Adding 360 to a tiny negative remainder can round to exactly 360, which must become 0.
    return r >= 360.0f ? 0.0f : r;
}

Vec3 rotateTowards(Vec3 current, Vec3 target, float maxDegrees, float maxMagnitude) {
    float curLen = glm::length(current), tgtLen = glm::length(target);
    // A vector of almost no length has no direction to turn, so the tip simply moves in a straight
    // line.
    if (curLen < 1e-6f || tgtLen < 1e-6f) return moveTowards(current, target, maxMagnitude);
    Vec3 from = current / curLen, to = target / tgtLen;
    float angle = angleBetween(from, to);
    Vec3 dir;
    if (angle <= maxDegrees || angle < 1e-4f) {
        dir = to;
    } else {
        Vec3 axis = glm::cross(from, to);
        if (glm::length(axis) < 1e-6f) {
            // Opposite directions: any perpendicular axis turns one into the other.
            axis = glm::cross(from, std::fabs(from.y) < 0.99f ? kUp : kRight);
        }
        dir = glm::normalize(glm::angleAxis(maxDegrees * kDeg2Rad, glm::normalize(axis)) * from);
    }
    float len = moveTowards(curLen, tgtLen, maxMagnitude);
    return dir * len;
}

Quat identity() {
    return Quat(1, 0, 0, 0);
}

Quat normalized(Quat q) {
    float len2 = q.x * q.x + q.y * q.y + q.z * q.z + q.w * q.w;
    if (std::fabs(len2 - 1.0f) < 1e-7f) return q; // already unit: the common case
    if (len2 < 1e-24f) return identity();
    float inv = 1.0f / std::sqrt(len2);
    return Quat(q.w * inv, q.x * inv, q.y * inv, q.z * inv);
}

Quat angleAxis(float degrees, Vec3 axis) {
    Vec3 n = normalized(axis);
    if (n == Vec3(0)) return identity();
    return glm::angleAxis(degrees * kDeg2Rad, n);
}

Quat euler(Vec3 d) {
    // The rightmost factor acts first. eulerAngles relies on this exact order.
    return angleAxis(d.y, kUp) * angleAxis(d.x, kRight) * angleAxis(d.z, kForward);
}

Vec3 eulerAngles(Quat q) {
    q = normalized(q);
    // Decomposition of q = Ry * Rx * Rz.
    float sinX = 2.0f * (q.w * q.x - q.y * q.z);
    sinX = std::clamp(sinX, -1.0f, 1.0f);
    float x, y, z;
    if (std::fabs(sinX) > 0.9999f) {
        // Looking straight up or down: fold the roll into the yaw.
        x = std::copysign(kPi / 2, sinX);
        // At this pitch yaw and roll turn about the same line, so only their combination can be
        // recovered.
        y = std::atan2(-2.0f * (q.x * q.z - q.w * q.y), 1.0f - 2.0f * (q.y * q.y + q.z * q.z));
        z = 0;
    } else {
        x = std::asin(sinX);
        y = std::atan2(2.0f * (q.x * q.z + q.w * q.y), 1.0f - 2.0f * (q.x * q.x + q.y * q.y));
        z = std::atan2(2.0f * (q.x * q.y + q.w * q.z), 1.0f - 2.0f * (q.x * q.x + q.z * q.z));
    }
    return {wrapDegrees360(x * kRad2Deg), wrapDegrees360(y * kRad2Deg), wrapDegrees360(z * kRad2Deg)};
}

Quat lookRotation(Vec3 forward, Vec3 up) {
    Vec3 f = normalized(forward);
    if (f == Vec3(0)) return identity();
    Vec3 r = glm::cross(normalized(up), f);
    // Forward is parallel to up, or up is zero, so a right vector is derived from a world axis
    // that is not close to forward.
    if (glm::length(r) < 1e-6f) {
        r = glm::cross(std::fabs(f.x) < 0.9f ? kRight : kForward, f);
        r = glm::cross(f, r);
        r = glm::cross(r, f);
    }
    r = glm::normalize(r);
    Vec3 u = glm::cross(f, r);
    glm::mat3 m(r, u, f); // columns: right, up, forward
    return normalized(glm::quat_cast(m));
}

Quat slerp(Quat a, Quat b, float t) {
    return normalized(glm::slerp(a, b, clamp01(t)));
}

float angleBetween(Quat a, Quat b) {
    // q and -q are the same rotation, so the sign of the dot product is dropped.
    float d = std::fabs(glm::dot(normalized(a), normalized(b)));
    return 2.0f * std::acos(std::min(d, 1.0f)) * kRad2Deg;
}

Quat rotateTowards(Quat from, Quat to, float maxDegrees) {
    float angle = angleBetween(from, to);
    if (angle < 1e-4f) return normalized(to);
    // With 90 degrees to go and a limit of 30, this covers a third of the way. A negative limit is
    // clamped to no turn by slerp.
    return slerp(from, to, std::min(1.0f, maxDegrees / angle));
}

Vec3 rotate(Quat q, Vec3 v) {
    return q * v;
}

Quat fromToRotation(Vec3 from, Vec3 to) {
    Vec3 a = normalized(from), b = normalized(to);
    if (a == Vec3(0) || b == Vec3(0)) return identity();
    float d = glm::dot(a, b);
    // Nearly opposite vectors leave the axis undefined, so a half turn about any perpendicular one
    // is used.
    if (d < -0.999999f) {
        Vec3 axis = glm::cross(kRight, a);
        if (glm::length(axis) < 1e-6f) axis = glm::cross(kUp, a);
        return glm::angleAxis(kPi, glm::normalize(axis));
    }
    return normalized(glm::rotation(a, b));
}

} // namespace wendra::math
