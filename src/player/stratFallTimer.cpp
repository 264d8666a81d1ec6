/*
 * Starts the player's fall timer and cross-fades two background sounds when a Player-tagged
 * collider enters. Nothing here resets these flags, so entering twice changes nothing more.
 */
#include "player/stratFallTimer.h"

#include "audio/backgroundSound.h"
#include "platform/bodies/Collider.h"
#include "platform/core/GameObject.h"
#include "platform/core/Registry.h"
#include "player/FPSControllerNEW.h"

namespace wendra {

WENDRA_REGISTER_COMPONENT(stratFallTimer);

void stratFallTimer::describe(Fields& f) {
    WENDRA_FIELDS(f, player, Sound1, Sound2);
}

void stratFallTimer::onTriggerEnter(Collider& other) {
    if (!other.gameObject().compareTag("Player")) return;
    player->fallTimerStarted = true;
    Sound1->fadeDown = true;
    Sound2->fadeUp = true;
}

} // namespace wendra
