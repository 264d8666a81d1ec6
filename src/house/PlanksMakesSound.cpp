/*
 * Contact with a collider tagged "golv" starts a routine that raises the noise, and the flag set
 * at the routine's end opens the player branch. Until then a touching player is not let through.
 */
#include "house/PlanksMakesSound.h"

#include "platform/bodies/Collider.h"
#include "platform/core/Registry.h"
#include "platform/core/World.h"

namespace wendra {

WENDRA_REGISTER_COMPONENT(PlanksMakesSound);

void PlanksMakesSound::describe(Fields& f) {
    NoiseMaker::describe(f);
    WENDRA_FIELDS(f, ParentObject, ObjectLjud, haveMakedSound);
}

void PlanksMakesSound::onTriggerEnter(Collider& other) {
    if (other.gameObject().compareTag("golv")) {
        startRoutine(landed());
    } else if (other.gameObject().compareTag("Player") && haveMakedSound && ParentObject) {
        letPlayerThrough(*ParentObject, other);
    }
}

Routine PlanksMakesSound::landed() {
    bool retired = raise({.clearSafeTimer = true}, ObjectLjud);
    co_await waitSeconds(settleSeconds(retired));
    // Added on top of the wait that settleSeconds() picks from raise()'s result.
    co_await waitSeconds(kSettleSeconds);
    haveMakedSound = true;
}

} // namespace wendra
