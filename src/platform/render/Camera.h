#pragma once
// A perspective camera. Cameras are switched by showing and hiding their objects; the main
// camera is the one the game aims taps and viewport tests with.
#include "platform/core/Component.h"
#include "platform/render/Ray.h"

namespace wendra {

class Camera : public Component {
    WENDRA_COMPONENT(Camera)
public:
    void describe(Fields& f) override;

    float fieldOfView = 60;     // vertical, degrees
    float nearClipPlane = 0.3f; // metres
    float farClipPlane = 1000;  // metres; nothing beyond is drawn
    float depth = 0;            // cameras draw in rising depth; the highest ends on top
    Color backgroundColor{0, 0, 0, 1};

    // The first enabled camera on an active object tagged "MainCamera", or null.
    static Camera* main(World& world);

    float aspect() const; // screen width over height
    // x and y from 0 to 1 across the screen (bottom left origin), z the distance in front of
    // the camera along its view axis (negative behind it).
    Vec3 worldToViewportPoint(Vec3 point) const;
    Vec3 worldToScreenPoint(Vec3 point) const; // x and y in pixels
    Ray viewportPointToRay(Vec2 viewport) const;
    // From a screen point in pixels (bottom left origin), starting on the near plane.
    Ray screenPointToRay(Vec2 screen) const;
};

} // namespace wendra
