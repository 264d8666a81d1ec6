/*
 * Hides the three buttons on each stay call from a collider tagged Player, so one switched on
 * meanwhile goes off again; nothing here shows them after the player leaves.
 */
#include "app/inactivateButtons.h"

#include "platform/bodies/Collider.h"
#include "platform/core/GameObject.h"
#include "platform/core/Registry.h"

namespace wendra {

WENDRA_REGISTER_COMPONENT(inactivateButtons);

void inactivateButtons::describe(Fields& f) {
    WENDRA_FIELDS(f, forwardButton, backButton, startButton);
}

void inactivateButtons::onTriggerStay(Collider& other) {
    if (!other.gameObject().compareTag("Player")) return;
    forwardButton->setActive(false);
    backButton->setActive(false);
    startButton->setActive(false);
}

} // namespace wendra
