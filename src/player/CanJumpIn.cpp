/*
 * Reacts only to colliders tagged Player, on entry and on exit alike, so other bodies passing
 * through the trigger change nothing.
 */
#include "player/CanJumpIn.h"

#include "house/openDoors.h"
#include "platform/bodies/Collider.h"
#include "platform/core/GameObject.h"
#include "platform/core/Registry.h"

namespace wendra {

WENDRA_REGISTER_COMPONENT(CanJumpIn);

void CanJumpIn::describe(Fields& f) {
    WENDRA_FIELDS(f, player);
}

void CanJumpIn::onTriggerEnter(Collider& other) {
    if (!other.gameObject().compareTag("Player")) return;
    player->canJumpIn = true;
}

void CanJumpIn::onTriggerExit(Collider& other) {
    if (!other.gameObject().compareTag("Player")) return;
    player->canJumpIn = false;
}

} // namespace wendra
