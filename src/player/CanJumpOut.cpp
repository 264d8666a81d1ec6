/*
 * Holds canJumpOut on the referenced openDoors true from a Player-tagged collider's entry until an
 * exit.
 */
#include "player/CanJumpOut.h"

#include "house/openDoors.h"
#include "platform/bodies/Collider.h"
#include "platform/core/GameObject.h"
#include "platform/core/Registry.h"

namespace wendra {

WENDRA_REGISTER_COMPONENT(CanJumpOut);

void CanJumpOut::describe(Fields& f) {
    WENDRA_FIELDS(f, player);
}

void CanJumpOut::onTriggerEnter(Collider& other) {
    if (!other.gameObject().compareTag("Player")) return;
    player->canJumpOut = true;
}

void CanJumpOut::onTriggerExit(Collider& other) {
    if (!other.gameObject().compareTag("Player")) return;
    // One flag, not a count: the first tagged collider to leave clears it.
    player->canJumpOut = false;
}

} // namespace wendra
