#pragma once
// Vector and rotation types of the engine. Axes: x right, y up, z forward; angles in degrees
// wherever the game sees them, radians only inside the maths.
#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

namespace wendra {

using Vec2 = glm::vec2;
using Vec3 = glm::vec3;
using Vec4 = glm::vec4;
using Quat = glm::quat;

struct Color {
    float r = 1, g = 1, b = 1, a = 1;
    bool operator==(const Color&) const = default;
};

struct Rect {
    float x = 0, y = 0, width = 0, height = 0;
    bool contains(Vec2 p) const { return p.x >= x && p.x < x + width && p.y >= y && p.y < y + height; }
    bool operator==(const Rect&) const = default;
};

namespace math {

constexpr float kPi = 3.14159265358979323846f;
constexpr float kDeg2Rad = kPi / 180.0f;
constexpr float kRad2Deg = 180.0f / kPi;

inline const Vec3 kUp{0, 1, 0};
inline const Vec3 kRight{1, 0, 0};
inline const Vec3 kForward{0, 0, 1};

float lerp(float a, float b, float t); // t clamped to 0..1
float lerpUnclamped(float a, float b, float t);
float clamp01(float v);
float pingPong(float t, float length);
float repeat(float t, float length);
float moveTowards(float current, float target, float maxDelta);
Vec3 lerp(Vec3 a, Vec3 b, float t);
Vec3 moveTowards(Vec3 current, Vec3 target, float maxDistance);
float distance(Vec3 a, Vec3 b);
Vec3 normalized(Vec3 v);            // zero stays zero
float angleBetween(Vec3 a, Vec3 b); // degrees, 0..180
float signedAngle(Vec3 from, Vec3 to, Vec3 axis);
float deltaAngle(float a, float b); // shortest signed difference, degrees

// Turns a direction toward a target by at most maxDegrees, changing its length by at most
// maxMagnitude, the way a turret or a head tracks something.
Vec3 rotateTowards(Vec3 current, Vec3 target, float maxDegrees, float maxMagnitude);

Quat identity();
Quat normalized(Quat q); // a zero quaternion becomes the identity
Quat angleAxis(float degrees, Vec3 axis);
Quat euler(Vec3 degrees); // z first, then x, then y
Vec3 eulerAngles(Quat q); // each in 0..360
Quat lookRotation(Vec3 forward, Vec3 up = kUp);
Quat slerp(Quat a, Quat b, float t); // t clamped
Quat rotateTowards(Quat from, Quat to, float maxDegrees);
float angleBetween(Quat a, Quat b);
Vec3 rotate(Quat q, Vec3 v);
Quat fromToRotation(Vec3 from, Vec3 to);

float wrapDegrees360(float degrees); // into 0..360

} // namespace math
} // namespace wendra
