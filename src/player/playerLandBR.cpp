/*
 * Plays a landing sound when a Player-tagged collider enters the trigger.
 */
#include "player/playerLandBR.h"

#include "audio/soundEffects.h"
#include "platform/bodies/Collider.h"
#include "platform/core/GameObject.h"
#include "platform/core/Registry.h"

namespace wendra {

WENDRA_REGISTER_COMPONENT(playerLandBR);

void playerLandBR::describe(Fields& f) {
    WENDRA_FIELDS(f, soundHolder);
}

void playerLandBR::onTriggerEnter(Collider& other) {
    if (!other.gameObject().compareTag("Player")) return;
    soundHolder->playerLandBRSound();
    // Switching off its own object is what keeps a second landing silent.
    gameObject().setActive(false);
}

} // namespace wendra
