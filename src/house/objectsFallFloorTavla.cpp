/*
 * Each contact with a collider tagged golv starts a landed() routine, which leaves the volume on,
 * so later landings sound too. nameIt() stands apart and only changes the name.
 */
#include "house/objectsFallFloorTavla.h"

#include "platform/bodies/Collider.h"
#include "platform/core/Random.h"
#include "platform/core/Registry.h"
#include "platform/core/World.h"

namespace wendra {

WENDRA_REGISTER_COMPONENT(objectsFallFloorTavla);

void objectsFallFloorTavla::describe(Fields& f) {
    NoiseMaker::describe(f);
    WENDRA_FIELDS(f, ParentObject, ObjectLjud, notMore);
    WENDRA_OPS(f, nameIt);
}

void objectsFallFloorTavla::onTriggerEnter(Collider& other) {
    if (other.gameObject().compareTag("golv")) startRoutine(landed());
}

void objectsFallFloorTavla::nameIt() {
    // A second call would add the suffix twice. Without a ParentObject notMore stays false, so a
    // later call can still do the naming.
    if (notMore || !ParentObject) return;
    notMore = true;
    ParentObject->setName(ParentObject->name() + kFallenSuffix);
}

Routine objectsFallFloorTavla::landed() {
    AudioClipRef clip;
    // With no clips the index would be out of range; the noise is then raised with an empty clip.
    if (!ObjectLjud.empty())
        clip = ObjectLjud[std::size_t(world().random().range(0, int(ObjectLjud.size())))];
    bool retired = raise({.clearSafeTimer = true}, clip);
    co_await waitSeconds(settleSeconds(retired));
    co_await waitSeconds(kFreezeSeconds);
    if (ParentObject) freeze(*ParentObject, false);
}

} // namespace wendra
