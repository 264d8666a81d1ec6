/*
 * Each contact with a collider tagged golv starts its own landed() routine, which raises the
 * noise, switches off the volume and then freezes ParentObject.
 */
#include "house/ljusstakeFallFloar.h"

#include "platform/bodies/Collider.h"
#include "platform/core/Registry.h"

namespace wendra {

WENDRA_REGISTER_COMPONENT(ljusstakeFallFloar);

void ljusstakeFallFloar::describe(Fields& f) {
    NoiseMaker::describe(f);
    WENDRA_FIELDS(f, ParentObject, ObjectLjud);
}

void ljusstakeFallFloar::onTriggerEnter(Collider& other) {
    if (other.gameObject().compareTag("golv")) startRoutine(landed());
}

Routine ljusstakeFallFloar::landed() {
    bool retired = raise({.clearSafeTimer = true}, ObjectLjud);
    // The length of this wait depends on raise()'s answer, and kFreezeSeconds comes on top of it.
    co_await waitSeconds(settleSeconds(retired));
    switchOffOwnVolume();
    co_await waitSeconds(kFreezeSeconds);
    if (ParentObject) freeze(*ParentObject, true);
}

} // namespace wendra
