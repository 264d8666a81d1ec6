/*
 * Plays the landing sound when a collider tagged Player enters, then deactivates its own object so
 * that it does not fire again; that happens even when the sound holder lacks its component.
 */
#include "player/playerLandBR.h"

#include "audio/soundEffects.h"
#include "platform/bodies/Collider.h"
#include "platform/core/GameObject.h"
#include "platform/core/Registry.h"
#include "player/PlayerWiring.h"

namespace wendra {

WENDRA_REGISTER_COMPONENT(playerLandBR);

void playerLandBR::describe(Fields& f) {
    WENDRA_FIELDS(f, soundHolder);
}

void playerLandBR::onTriggerEnter(Collider& other) {
    if (!other.gameObject().compareTag("Player")) return;
    if (auto* sounds = player::ownPartOn<soundEffects>(*this, "soundHolder", soundHolder))
        sounds->playerLandBRSound();
    gameObject().setActive(false);
}

} // namespace wendra
