/*
 * When a collider tagged Player enters, raises the controller's fallTimerStarted and sets one
 * ambience fading down and the other up. The three parts are looked up separately, so one that is
 * missing does not hold back the others. Nothing here takes the changes back when the player
 * leaves.
 */
#include "player/stratFallTimer.h"

#include "audio/backgroundSound.h"
#include "platform/bodies/Collider.h"
#include "platform/core/GameObject.h"
#include "platform/core/Registry.h"
#include "player/FPSControllerNEW.h"
#include "player/PlayerWiring.h"

namespace wendra {

WENDRA_REGISTER_COMPONENT(stratFallTimer);

void stratFallTimer::describe(Fields& f) {
    WENDRA_FIELDS(f, player, Sound1, Sound2);
}

void stratFallTimer::onTriggerEnter(Collider& other) {
    if (!other.gameObject().compareTag("Player")) return;
    if (auto* controller = player::ownPartOn<FPSControllerNEW>(*this, "player", player))
        controller->fallTimerStarted = true;
    if (auto* down = player::ownPartOn<backgroundSound>(*this, "Sound1", Sound1)) down->fadeDown = true;
    if (auto* up = player::ownPartOn<backgroundSound>(*this, "Sound2", Sound2)) up->fadeUp = true;
}

} // namespace wendra
