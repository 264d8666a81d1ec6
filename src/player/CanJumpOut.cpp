/*
 * Keeps canJumpOut on the door part in step with this trigger volume: it turns true when a
 * collider tagged Player enters and false when one leaves, with the part asked for through player
 * at each such event.
 */
#include "player/CanJumpOut.h"

#include "platform/bodies/Collider.h"
#include "platform/core/GameObject.h"
#include "platform/core/Registry.h"
#include "player/PlayerWiring.h"

namespace wendra {

WENDRA_REGISTER_COMPONENT(CanJumpOut);

void CanJumpOut::describe(Fields& f) {
    WENDRA_FIELDS(f, player);
}

void CanJumpOut::onTriggerEnter(Collider& other) {
    if (!other.gameObject().compareTag("Player")) return;
    player::setField(*this, player::partOn(*this, "player", player, player::kDoorRay), "canJumpOut", true);
}

void CanJumpOut::onTriggerExit(Collider& other) {
    if (!other.gameObject().compareTag("Player")) return;
    player::setField(*this, player::partOn(*this, "player", player, player::kDoorRay), "canJumpOut", false);
}

} // namespace wendra
