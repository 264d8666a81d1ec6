/*
 * Tells Wendra that the player is hidden while a Player-tagged collider is inside the duct's
 * trigger, and undoes that on the way out.
 */
#include "player/crawlVentilTrumma.h"

#include "enemy/EnemyAIWendra.h"
#include "platform/bodies/Collider.h"
#include "platform/core/GameObject.h"
#include "platform/core/Registry.h"

namespace wendra {

WENDRA_REGISTER_COMPONENT(crawlVentilTrumma);

void crawlVentilTrumma::describe(Fields& f) {
    WENDRA_FIELDS(f, wendra, wendraEyes, crouchButton);
}

void crawlVentilTrumma::onTriggerEnter(Collider& other) {
    if (!other.gameObject().compareTag("Player")) return;
    wendra->playerInHole = true;
    wendra->playerHiding = true;
    // Ends a sighting already under way. Leaving does not set it again; Wendra has to see the
    // player anew.
    wendra->seePlayer = false;
    wendraEyes->setActive(false);
    crouchButton->setActive(false);
}

void crawlVentilTrumma::onTriggerExit(Collider& other) {
    if (!other.gameObject().compareTag("Player")) return;
    wendra->playerInHole = false;
    wendra->playerHiding = false;
    wendraEyes->setActive(true);
    crouchButton->setActive(true);
}

} // namespace wendra
