/*
 * Maps world points to the viewport and screen, and screen points back to rays, for a perspective
 * view. Both directions rest on the same half extents of the view at distance one: the height from
 * the field of view, the width from that times the aspect. The pixel versions only scale by the
 * UI's screen size and leave the projection to the viewport versions.
 */
#include "platform/render/Camera.h"

#include "platform/core/GameObject.h"
#include "platform/core/Registry.h"
#include "platform/core/World.h"
#include "platform/ui/UiSystem.h"

#include <cmath>

namespace wendra {

WENDRA_REGISTER_COMPONENT(Camera);

void Camera::describe(Fields& f) {
    WENDRA_FIELDS(f, fieldOfView, nearClipPlane, farClipPlane, depth, backgroundColor);
    f.range(fieldOfView, FieldRange::strictlyBetween(0, 180)); // degrees
    f.range(nearClipPlane, FieldRange::above(0, kMaxLength));
    f.range(farClipPlane, FieldRange::above(0, 1e7));
}

Camera* Camera::main(World& world) {
    for (GameObject* o : world.findAllWithTag("MainCamera"))
        for (Camera* c : o->getComponents<Camera>())
            if (c->enabled()) return c;
    return nullptr;
}

float Camera::aspect() const {
    const UiSystem& ui = world().ui();
    return ui.screenHeight > 0 ? float(ui.screenWidth) / float(ui.screenHeight) : 1.0f;
}

namespace {
float halfHeightAtUnit(float fovDegrees) {
    return std::tan(fovDegrees * 0.5f * math::kDeg2Rad);
}
} // namespace

Vec3 Camera::worldToViewportPoint(Vec3 point) const {
    // Only rotation and position are undone, so the object's scale has no effect. At 60 degrees
    // halfH is about 0.577, so a point 10 ahead and 5.77 up lands at y = 1, the top edge.
    Vec3 local = glm::inverse(transform().rotation()) * (point - transform().position());
    float halfH = halfHeightAtUnit(fieldOfView);
    float halfW = halfH * aspect();
    // A point in the camera's own plane has no projection; keep its side instead of dividing by 0.
    float z = std::fabs(local.z) < 1e-6f ? std::copysign(1e-6f, local.z) : local.z;
    return {0.5f + 0.5f * local.x / (z * halfW), 0.5f + 0.5f * local.y / (z * halfH), local.z};
}

Vec3 Camera::worldToScreenPoint(Vec3 point) const {
    Vec3 v = worldToViewportPoint(point);
    const UiSystem& ui = world().ui();
    return {v.x * float(ui.screenWidth), v.y * float(ui.screenHeight), v.z};
}

Ray Camera::viewportPointToRay(Vec2 viewport) const {
    float halfH = halfHeightAtUnit(fieldOfView);
    float halfW = halfH * aspect();
    // Depth stays exactly 1 so that scaling by nearClipPlane puts the origin on the near plane;
    // normalizing first would pull off-centre origins short of it.
    Vec3 local{(viewport.x * 2 - 1) * halfW, (viewport.y * 2 - 1) * halfH, 1};
    Quat rot = transform().rotation();
    Ray r;
    r.origin = transform().position() + rot * (local * nearClipPlane);
    r.direction = glm::normalize(rot * local);
    return r;
}

Ray Camera::screenPointToRay(Vec2 screen) const {
    const UiSystem& ui = world().ui();
    // At least one pixel each way, so a screen without a size does not divide by zero.
    Vec2 size{float(std::max(ui.screenWidth, 1)), float(std::max(ui.screenHeight, 1))};
    return viewportPointToRay(screen / size);
}

} // namespace wendra
