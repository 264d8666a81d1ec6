/*
 * Each "golv" contact starts a routine that places the marker, plays the sound, waits, switches
 * off this object's trigger, then freezes the parent five seconds later. Without a ParentObject
 * the noise still happens and only the freeze is skipped.
 */
#include "house/ObjectFallFloorMultiple.h"

#include "platform/bodies/Collider.h"
#include "platform/core/Registry.h"

namespace wendra {

WENDRA_REGISTER_COMPONENT(ObjectFallFloorMultiple);

void ObjectFallFloorMultiple::describe(Fields& f) {
    NoiseMaker::describe(f);
    WENDRA_FIELDS(f, ParentObject, ObjectLjud);
}

void ObjectFallFloorMultiple::onTriggerEnter(Collider& other) {
    if (other.gameObject().compareTag("golv")) startRoutine(landed());
}

Routine ObjectFallFloorMultiple::landed() {
    bool retired = raise({}, {}, ObjectLjud);
    co_await waitSeconds(settleSeconds(retired));
    switchOffOwnVolume();
    co_await waitSeconds(kFreezeSeconds);
    if (ParentObject) freeze(*ParentObject, true);
}

} // namespace wendra
