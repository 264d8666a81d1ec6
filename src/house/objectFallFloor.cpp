/*
 * The first contact with a collider tagged golv starts landed(), which raises the noise, switches
 * off the volume and finally freezes ParentObject.
 */
#include "house/objectFallFloor.h"

#include "platform/bodies/Collider.h"
#include "platform/core/Registry.h"

namespace wendra {

WENDRA_REGISTER_COMPONENT(objectFallFloor);

void objectFallFloor::describe(Fields& f) {
    NoiseMaker::describe(f);
    WENDRA_FIELDS(f, ParentObject, ObjectLjud, touchGround);
}

void objectFallFloor::onTriggerEnter(Collider& other) {
    if (touchGround || !other.gameObject().compareTag("golv")) return;
    // Set before the routine starts, so a bounce during its waits does not raise a second alarm.
    touchGround = true;
    startRoutine(landed());
}

Routine objectFallFloor::landed() {
    bool retired = raise({.clearSafeTimer = true}, ObjectLjud);
    co_await waitSeconds(settleSeconds(retired));
    switchOffOwnVolume();
    co_await waitSeconds(kFreezeSeconds);
    if (ParentObject) freeze(*ParentObject, true);
}

} // namespace wendra
