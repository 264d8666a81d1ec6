#pragma once
// A half-line in world space: what a tap on the screen becomes before it is cast into the scene.
#include "platform/core/Math.h"

namespace wendra {

struct Ray {
    Vec3 origin{0};
    Vec3 direction{0, 0, 1}; // unit length
    Vec3 point(float distance) const { return origin + direction * distance; }
};

} // namespace wendra
