#include "enemy/wendraSeePlayerTrigger.h"

#include "enemy/EnemyAIWendra.h"
#include "platform/bodies/Collider.h"
#include "platform/core/GameObject.h"
#include "platform/core/Registry.h"

namespace wendra {

WENDRA_REGISTER_COMPONENT(wendraSeePlayerTrigger);

void wendraSeePlayerTrigger::describe(Fields& f) {
    WENDRA_FIELDS(f, wendra);
}

// Only a player already within her reach counts; stepping out of the volume is still a sighting,
// and losing the player is left to her eye.
void wendraSeePlayerTrigger::sense(Collider& other) {
    if (!other.gameObject().compareTag("Player")) return;
    if (wendra->playerNearWendra) wendra->seePlayer = true;
}

void wendraSeePlayerTrigger::onTriggerStay(Collider& other) {
    sense(other);
}

void wendraSeePlayerTrigger::onTriggerExit(Collider& other) {
    sense(other);
}

} // namespace wendra
