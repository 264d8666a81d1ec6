/*
 * Checks, while the player is at the hole, whether a plank is carried, and shows or hides the
 * outline to match. Enter and stay share near(), so a plank gained inside the volume counts
 * without stepping out and back in. Exit takes down the outline, the flag and the button together.
 */
#include "house/placePlanka.h"

#include "house/InventoryController.h"
#include "platform/bodies/Collider.h"
#include "platform/core/Registry.h"
#include "platform/core/World.h"

namespace wendra {

WENDRA_REGISTER_COMPONENT(placePlanka);

void placePlanka::describe(Fields& f) {
    WENDRA_FIELDS(f, gameController, highlightPlanka, holeOpen, startText, PlaceButton);
    WENDRA_OPTIONAL_FIELDS(f, text);
}

void placePlanka::onTriggerEnter(Collider& other) {
    if (other.gameObject().compareTag("Player")) near(true);
}

void placePlanka::onTriggerStay(Collider& other) {
    if (other.gameObject().compareTag("Player")) near(false);
}

void placePlanka::onTriggerExit(Collider& other) {
    if (!other.gameObject().compareTag("Player")) return;
    highlightPlanka->setActive(false);
    gameController->plankaHighlighted = false;
    PlaceButton->setActive(false);
}

void placePlanka::near(bool entering) {
    InventoryController& carried = *gameController;
    if (carried.haveplanka) {
        highlightPlanka->setActive(true);
        carried.plankaHighlighted = true;
        PlaceButton->setActive(true);
        return;
    }
    highlightPlanka->setActive(false);
    carried.plankaHighlighted = false;
    // The hint is for a player who could fetch a plank: only while one still lies about.
    if (entering && holeOpen && !startText && world().findWithTag("plankawalk")) {
        // Set before the call, so the next entry fails the !startText test; a stay passes entering
        // as false and never gets this far.
        startText = true;
        carried.PlanktextTimer();
    }
}

} // namespace wendra
