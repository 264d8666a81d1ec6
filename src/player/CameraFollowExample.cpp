#include "player/CameraFollowExample.h"

#include "platform/core/GameObject.h"
#include "platform/core/Registry.h"
#include "platform/core/World.h"
#include "platform/input/Input.h"
#include "player/PlayerWiring.h"

#include <algorithm>

namespace wendra {

WENDRA_REGISTER_COMPONENT(CameraFollowExample);

void CameraFollowExample::describe(Fields& f) {
    WENDRA_FIELDS(f, RotateJoystick, PitchSpeed, YawSpeed, player, playerHead, rotationx, playerActive, senseHolder);
    // Found for itself when it starts.
    WENDRA_OPTIONAL_FIELDS(f, _transformCache, _parentTransformCache, SensData);
}

// The holder survives scene loads and a later scene may bring another, so it is looked up
// afresh rather than kept.
void CameraFollowExample::readSensitivity() {
    SensData = player::ownPartOn<saveSensitivityData>(*this, "senseHolder", senseHolder);
    if (SensData) YawSpeed = SensData->sliderValue;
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
