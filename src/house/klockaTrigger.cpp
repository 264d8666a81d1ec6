/*
 * Raises the noise when the player enters, then sets the ringer's startKlock; the ringer's own
 * update does the striking.
 */
#include "house/klockaTrigger.h"

#include "house/klockaRinger.h"
#include "platform/bodies/Collider.h"
#include "platform/core/Registry.h"

namespace wendra {

WENDRA_REGISTER_COMPONENT(klockaTrigger);

void klockaTrigger::describe(Fields& f) {
    NoiseMaker::describe(f);
    WENDRA_FIELDS(f, ljudHolder);
}

void klockaTrigger::onTriggerEnter(Collider& other) {
    if (!other.gameObject().compareTag("Player")) return;
    // The empty second argument means no clip here.
    raise({.clearSafeTimer = false, .resetSearchTime = false}, {});
    if (ljudHolder) ljudHolder->startKlock = true;
}

} // namespace wendra
