/*
 * Holds the view still until lookAtWendra is set, then turns it a step toward her each update and
 * keeps the camera's CameraFollowExample disabled so the two do not fight over the view.
 */
#include "player/bedEyes.h"

#include "platform/core/Registry.h"
#include "platform/core/World.h"
#include "player/CameraFollowExample.h"

namespace wendra {

WENDRA_REGISTER_COMPONENT(bedEyes);

void bedEyes::describe(Fields& f) {
    WENDRA_FIELDS(f, lookAtWendra, wendra, speed);
    WENDRA_OPTIONAL_FIELDS(f, playerStopscript, playerStop);
    WENDRA_OPS(f, faceWendraBed);
}

void bedEyes::start() {
    transform().setLocalEulerAngles({0, -90, 0});
    playerStop = world().find(cameraName_);
    playerStopscript = playerStop ? playerStop->getComponent<CameraFollowExample>() : nullptr;
}

void bedEyes::update(float) {
    if (!lookAtWendra) return;
    faceWendraBed();
    if (playerStopscript) playerStopscript->setEnabled(false);
}

void bedEyes::faceWendraBed() {
    const Vec3 toHer = wendra->position() - transform().position();
    // The speed is in radians and the step in degrees: 3 rad/s over a 0.02 s frame gives about 3.4
    // degrees.
    const float step = speed * world().time().deltaTime * math::kRad2Deg;
    const Vec3 forward = math::rotateTowards(transform().forward(), toHer, step, 0);
    transform().setRotation(math::lookRotation(forward));
}

} // namespace wendra
