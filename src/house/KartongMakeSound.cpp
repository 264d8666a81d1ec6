/*
 * Turns a box's trigger contacts into noise and, later, free passage. Touching "golv" starts
 * landed(), which raises the noise through NoiseMaker, waits, then sets haveMakedSound; until that
 * flag is set, a "Player" contact does nothing.
 */
#include "house/KartongMakeSound.h"

#include "platform/bodies/Collider.h"
#include "platform/core/Registry.h"
#include "platform/core/World.h"

namespace wendra {

WENDRA_REGISTER_COMPONENT(KartongMakeSound);

void KartongMakeSound::describe(Fields& f) {
    NoiseMaker::describe(f);
    WENDRA_FIELDS(f, ParentObject, ObjectLjud, objectResetPos, haveMakedSound);
}

void KartongMakeSound::start() {
    NoiseMaker::start();
    if (GameObject* reset = world().find("ObjectResetPoint")) objectResetPos = &reset->transform();
}

void KartongMakeSound::onTriggerEnter(Collider& other) {
    if (other.gameObject().compareTag("golv")) {
        startRoutine(landed());
    } else if (other.gameObject().compareTag("Player") && haveMakedSound && ParentObject) {
        letPlayerThrough(*ParentObject, other);
    }
}

Routine KartongMakeSound::landed() {
    bool retired = raise({.clearSafeTimer = true}, ObjectLjud);
    co_await waitSeconds(settleSeconds(retired));
    co_await waitSeconds(kSettleSeconds);
    // Nothing here clears the flag again, so later landings do not make the box solid to the
    // player.
    haveMakedSound = true;
}

} // namespace wendra
