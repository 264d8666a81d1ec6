#include "enemy/TeleportMonster.h"

#include "enemy/AIfollow.h"
#include "platform/bodies/Collider.h"
#include "platform/core/Registry.h"

namespace wendra {

WENDRA_REGISTER_COMPONENT(TeleportMonster);

void TeleportMonster::describe(Fields& f) {
    WENDRA_OPTIONAL_FIELDS(f, monster);
    WENDRA_FIELDS(f, teleportPoint);
}

void TeleportMonster::onTriggerEnter(Collider& other) {
    if (!other.gameObject().compareTag("Player") || !monster) return;
    // One that is chasing is let be: a pursuer vanishing under the player's eyes gives it away.
    if (monster->seePlayer) return;
    GameObject& body = monster->gameObject();
    body.setActive(false);
    body.transform().setPosition(teleportPoint->position());
    body.setActive(true);
}

} // namespace wendra
