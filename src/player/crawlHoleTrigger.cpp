/*
 * Marks the player as hidden from Wendra for as long as they stay in the hole, with the crouch
 * button put away, and undoes both on the way out.
 */
#include "player/crawlHoleTrigger.h"

#include "enemy/EnemyAIWendra.h"
#include "platform/bodies/Collider.h"
#include "platform/core/GameObject.h"
#include "platform/core/Registry.h"

namespace wendra {

WENDRA_REGISTER_COMPONENT(crawlHoleTrigger);

void crawlHoleTrigger::describe(Fields& f) {
    WENDRA_FIELDS(f, wendra, wendraEyes, crouchButton);
}

void crawlHoleTrigger::onTriggerStay(Collider& other) {
    if (!other.gameObject().compareTag("Player")) return;
    // Written again on every stay call, so a seePlayer set meanwhile is cleared; leaving does not
    // restore it.
    wendra->playerInHole = true;
    wendra->playerHiding = true;
    wendra->seePlayer = false;
    crouchButton->setActive(false);
}

void crawlHoleTrigger::onTriggerExit(Collider& other) {
    if (!other.gameObject().compareTag("Player")) return;
    wendra->playerInHole = false;
    wendra->playerHiding = false;
    crouchButton->setActive(true);
}

} // namespace wendra
