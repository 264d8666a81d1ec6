/*
 * Keeps Wendra's two hiding flags set while a Player-tagged collider stays in the trigger.
 */
#include "player/hideTrigger.h"

#include "enemy/EnemyAIWendra.h"
#include "platform/bodies/Collider.h"
#include "platform/core/GameObject.h"
#include "platform/core/Registry.h"

namespace wendra {

WENDRA_REGISTER_COMPONENT(hideTrigger);

void hideTrigger::describe(Fields& f) {
    WENDRA_FIELDS(f, wendra);
    WENDRA_OPTIONAL_FIELDS(f, wendraEye);
}

void hideTrigger::onTriggerStay(Collider& other) {
    if (!other.gameObject().compareTag("Player")) return;
    wendra->playerHiding = true;
    wendra->playerInHole = true;
}

void hideTrigger::onTriggerExit(Collider& other) {
    if (!other.gameObject().compareTag("Player")) return;
    // Cleared without asking who set them, so leaving here also ends a hiding that began
    // elsewhere.
    wendra->playerHiding = false;
    wendra->playerInHole = false;
}

} // namespace wendra
