/*
 * Entering with a collider tagged Player sets the brain's hole and hiding flags, clears its sight
 * flag and switches off the eye object and the crouch button; leaving reverses all of this but the
 * sight flag. The writes happen once per crossing, so a flag changed elsewhere while the player is
 * inside keeps its new value until the exit.
 */
#include "player/crawlVentilTrumma.h"

#include "platform/bodies/Collider.h"
#include "platform/core/GameObject.h"
#include "platform/core/Registry.h"
#include "player/PlayerWiring.h"

namespace wendra {

WENDRA_REGISTER_COMPONENT(crawlVentilTrumma);

void crawlVentilTrumma::describe(Fields& f) {
    WENDRA_FIELDS(f, wendra, wendraEyes, crouchButton);
}

void crawlVentilTrumma::onTriggerEnter(Collider& other) {
    if (!other.gameObject().compareTag("Player")) return;
    Component* brain = player::partOn(*this, "wendra", wendra, player::kEnemyBrain);
    player::setField(*this, brain, "playerInHole", true);
    player::setField(*this, brain, "playerHiding", true);
    player::setField(*this, brain, "seePlayer", false);
    wendraEyes->setActive(false);
    crouchButton->setActive(false);
}

void crawlVentilTrumma::onTriggerExit(Collider& other) {
    if (!other.gameObject().compareTag("Player")) return;
    Component* brain = player::partOn(*this, "wendra", wendra, player::kEnemyBrain);
    player::setField(*this, brain, "playerInHole", false);
    player::setField(*this, brain, "playerHiding", false);
    wendraEyes->setActive(true);
    crouchButton->setActive(true);
}

} // namespace wendra
