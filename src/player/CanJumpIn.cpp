/*
 * Marks on the player's door part whether the player stands in this trigger volume: an entering
 * collider tagged Player sets canJumpIn there, a leaving one clears it, and colliders with other
 * tags change nothing.
 */
#include "player/CanJumpIn.h"

#include "platform/bodies/Collider.h"
#include "platform/core/GameObject.h"
#include "platform/core/Registry.h"
#include "player/PlayerWiring.h"

namespace wendra {

WENDRA_REGISTER_COMPONENT(CanJumpIn);

void CanJumpIn::describe(Fields& f) {
    WENDRA_FIELDS(f, player);
}

void CanJumpIn::onTriggerEnter(Collider& other) {
    if (!other.gameObject().compareTag("Player")) return;
    player::setField(*this, player::partOn(*this, "player", player, player::kDoorRay), "canJumpIn", true);
}

void CanJumpIn::onTriggerExit(Collider& other) {
    if (!other.gameObject().compareTag("Player")) return;
    player::setField(*this, player::partOn(*this, "player", player, player::kDoorRay), "canJumpIn", false);
}

} // namespace wendra
