/*
 * Tells wendra that the player is hiding for as long as the player's collider is inside this
 * trigger.
 */
#include "house/closePrisonDoorSimple.h"

#include "enemy/EnemyAIWendra.h"
#include "platform/bodies/Collider.h"
#include "platform/core/GameObject.h"
#include "platform/core/Registry.h"

namespace wendra {

WENDRA_REGISTER_COMPONENT(closePrisonDoorSimple);

void closePrisonDoorSimple::describe(Fields& f) {
    WENDRA_FIELDS(f, wendra, doorClosed);
    WENDRA_OPTIONAL_FIELDS(f, prisonDoor);
}

void closePrisonDoorSimple::onTriggerEnter(Collider& other) {
    if (other.gameObject().compareTag("Player")) wendra->playerHiding = true;
}

void closePrisonDoorSimple::onTriggerExit(Collider& other) {
    // The flag is written outright, not counted, so one exit clears it whatever entries came
    // before.
    if (other.gameObject().compareTag("Player")) wendra->playerHiding = false;
}

} // namespace wendra
