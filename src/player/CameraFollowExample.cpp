#include "player/CameraFollowExample.h"

#include "platform/core/GameObject.h"
#include "platform/core/Registry.h"
#include "platform/core/World.h"
#include "platform/input/Input.h"

#include <algorithm>

namespace wendra {

WENDRA_REGISTER_COMPONENT(CameraFollowExample);

void CameraFollowExample::describe(Fields& f) {
    WENDRA_FIELDS(f, RotateJoystick, PitchSpeed, YawSpeed, player, playerHead, rotationx, playerActive,
                  senseHolder);
    // Filled for itself: the transforms when it starts, the holder each time it reads it.
    WENDRA_OPTIONAL_FIELDS(f, _transformCache, _parentTransformCache, SensData);
}

// Read every frame: the options' slider changes the holder's value while the player looks.
void CameraFollowExample::readSensitivity() {
    SensData = senseHolder;
    YawSpeed = senseHolder->sliderValue;
}

void CameraFollowExample::start() {
    readSensitivity();
    PitchSpeed = YawSpeed * kPitchShare;
    _transformCache = &transform();
    _parentTransformCache = transform().parent();
}

void CameraFollowExample::update(float dt) {
    PitchSpeed = playerActive->activeInHierarchy() ? YawSpeed * kPitchShare : 0;
    readSensitivity();

    if (!RotateJoystick || !RotateJoystick->activeInHierarchy()) return;
    const Input& in = world().input();
    const float h = in.axis("Horizontal"), v = in.axis("Vertical");
    if (h != 0) player->rotate(math::kUp, h * YawSpeed * kRateFactor * dt, Space::World);
    rotationx = std::clamp(rotationx + v * PitchSpeed * kRateFactor * dt, -kPitchLimit, kPitchLimit);
    Transform& head = *playerHead;
    // The yaw the head had goes into its third angle, as it always has; the body does the
    // turning, so the head's own yaw is nought and nothing rolls.
    head.setLocalEulerAngles({-rotationx, 0, head.localEulerAngles().y});
}

} // namespace wendra
