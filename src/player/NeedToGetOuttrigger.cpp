/*
 * Wakes the hint's object and sets it travelling down when a collider tagged Player enters, then
 * destroys the trigger's own object so that a second entry cannot start the hint again.
 */
#include "player/NeedToGetOuttrigger.h"

#include "day/TextInactivate.h"
#include "platform/bodies/Collider.h"
#include "platform/core/GameObject.h"
#include "platform/core/Registry.h"
#include "platform/core/World.h"

namespace wendra {

WENDRA_REGISTER_COMPONENT(NeedToGetOuttrigger);

void NeedToGetOuttrigger::describe(Fields& f) {
    WENDRA_FIELDS(f, needToGetOutText);
}

void NeedToGetOuttrigger::onTriggerEnter(Collider& other) {
    if (!other.gameObject().compareTag("Player")) return;
    needToGetOutText->gameObject().setActive(true);
    needToGetOutText->travelDown = true;
    world().destroy(gameObject());
}

} // namespace wendra
