/*
 * As long as a collider tagged Player stays in the trigger, the enemy brain's hole, hiding and
 * sight flags and the crouch button are written anew on each stay call, which overrides changes
 * made elsewhere in between. The exit resets the hole and hiding flags and brings the button back.
 */
#include "player/crawlHoleTrigger.h"

#include "platform/bodies/Collider.h"
#include "platform/core/GameObject.h"
#include "platform/core/Registry.h"
#include "player/PlayerWiring.h"

namespace wendra {

WENDRA_REGISTER_COMPONENT(crawlHoleTrigger);

void crawlHoleTrigger::describe(Fields& f) {
    WENDRA_FIELDS(f, wendra, wendraEyes, crouchButton);
}

void crawlHoleTrigger::onTriggerStay(Collider& other) {
    if (!other.gameObject().compareTag("Player")) return;
    Component* brain = player::partOn(*this, "wendra", wendra, player::kEnemyBrain);
    player::setField(*this, brain, "playerInHole", true);
    player::setField(*this, brain, "playerHiding", true);
    player::setField(*this, brain, "seePlayer", false);
    crouchButton->setActive(false);
}

void crawlHoleTrigger::onTriggerExit(Collider& other) {
    if (!other.gameObject().compareTag("Player")) return;
    Component* brain = player::partOn(*this, "wendra", wendra, player::kEnemyBrain);
    // seePlayer is not touched on the way out; the hole only ever clears it.
    player::setField(*this, brain, "playerInHole", false);
    player::setField(*this, brain, "playerHiding", false);
    crouchButton->setActive(true);
}

} // namespace wendra
