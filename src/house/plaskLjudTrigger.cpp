/*
 * Plays the splash when the player enters and starts a routine that ends by switching the object
 * off. ljudSpelats holds back further splashes while that routine waits.
 */
#include "house/plaskLjudTrigger.h"

#include "audio/OwnSource.h"
#include "platform/bodies/Collider.h"
#include "platform/core/GameObject.h"
#include "platform/core/Registry.h"

namespace wendra {

WENDRA_REGISTER_COMPONENT(plaskLjudTrigger);

void plaskLjudTrigger::describe(Fields& f) {
    WENDRA_FIELDS(f, ljudSpelats, plaskljud);
    WENDRA_ROUTINES(f, splashed);
}

void plaskLjudTrigger::onTriggerEnter(Collider& other) {
    if (ljudSpelats || !other.gameObject().compareTag("Player")) return;
    ljudSpelats = true;
    audio::ownSource(*this)->playOneShot(plaskljud);
    startRoutine(splashed());
}

Routine plaskLjudTrigger::splashed() {
    co_await waitSeconds(kHideSeconds);
    // Cleared before the object goes inactive, so the next showing is ready to splash.
    ljudSpelats = false;
    gameObject().setActive(false);
}

} // namespace wendra
