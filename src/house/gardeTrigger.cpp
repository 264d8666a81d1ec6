/*
 * Sets playerHiding on the enemy when a collider tagged Player enters and clears it when one
 * leaves; zones that share one wendra write the same flag.
 */
#include "house/gardeTrigger.h"

#include "enemy/EnemyAIWendra.h"
#include "platform/bodies/Collider.h"
#include "platform/core/GameObject.h"
#include "platform/core/Registry.h"

namespace wendra {

WENDRA_REGISTER_COMPONENT(gardeTrigger);

void gardeTrigger::describe(Fields& f) {
    WENDRA_FIELDS(f, wendra);
}

void gardeTrigger::onTriggerEnter(Collider& other) {
    if (other.gameObject().compareTag("Player")) wendra->playerHiding = true;
}

void gardeTrigger::onTriggerExit(Collider& other) {
    if (other.gameObject().compareTag("Player")) wendra->playerHiding = false;
}

} // namespace wendra
