#include "house/ObjectFallFloorDestroys.h"

#include "platform/bodies/Collider.h"
#include "platform/core/Registry.h"
#include "platform/core/World.h"

namespace wendra {

WENDRA_REGISTER_COMPONENT(ObjectFallFloorDestroys);

void ObjectFallFloorDestroys::describe(Fields& f) {
    NoiseMaker::describe(f);
    WENDRA_FIELDS(f, ParentObject, ObjectLjud, touchGround);
}

void ObjectFallFloorDestroys::onTriggerEnter(Collider& other) {
    if (touchGround || !other.gameObject().compareTag("golv")) return;
    touchGround = true;
    startRoutine(landed());
}

Routine ObjectFallFloorDestroys::landed() {
    bool retired = raise({}, ObjectLjud);
    co_await waitSeconds(settleSeconds(retired));
    switchOffOwnVolume();
    co_await waitSeconds(kFreezeSeconds);
    if (!ParentObject) co_return;
    freeze(*ParentObject, true);
    // This volume is part of what goes, so the removal is left to the world's own clock.
    world().destroy(*ParentObject, kGoneSeconds);
}

} // namespace wendra
