/*
 * Player contact shows bats and destroys triggerHolder. Either may be left unset: each is tested
 * by itself, so one works without the other.
 */
#include "house/resetFloorTrigger.h"

#include "platform/bodies/Collider.h"
#include "platform/core/GameObject.h"
#include "platform/core/Registry.h"
#include "platform/core/World.h"

namespace wendra {

WENDRA_REGISTER_COMPONENT(resetFloorTrigger);

void resetFloorTrigger::describe(Fields& f) {
    WENDRA_FIELDS(f, bats, triggerHolder);
}

void resetFloorTrigger::onTriggerEnter(Collider& other) {
    if (!other.gameObject().compareTag("Player")) return;
    if (bats) bats->setActive(true);
    if (triggerHolder) world().destroy(*triggerHolder);
}

} // namespace wendra
