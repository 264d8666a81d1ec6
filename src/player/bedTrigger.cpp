#include "player/bedTrigger.h"

#include "platform/bodies/Collider.h"
#include "platform/core/GameObject.h"
#include "platform/core/Registry.h"
#include "player/HideToggle.h"

namespace wendra {

WENDRA_REGISTER_COMPONENT(bedTrigger);

void bedTrigger::describe(Fields& f) {
    WENDRA_FIELDS(f, button);
}

void bedTrigger::onTriggerEnter(Collider& other) {
    if (other.gameObject().compareTag("Player")) button->setActive(true);
}

void bedTrigger::onTriggerExit(Collider& other) {
    if (!other.gameObject().compareTag("Player")) return;
    // The body put away as the player hides leaves the zone too; the button then leads out.
    HideToggle* place = button->getComponent<HideToggle>();
    if (place && place->PlayerHiding) return;
    button->setActive(false);
}

} // namespace wendra
