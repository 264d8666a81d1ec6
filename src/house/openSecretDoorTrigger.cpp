/*
 * A Player collider entering the volume starts the door's clip, switches on the sound object and
 * destroys doorTrigger, all in one call.
 */
#include "house/openSecretDoorTrigger.h"

#include "platform/animation/Animation.h"
#include "platform/bodies/Collider.h"
#include "platform/core/Registry.h"
#include "platform/core/World.h"

namespace wendra {

WENDRA_REGISTER_COMPONENT(openSecretDoorTrigger);

void openSecretDoorTrigger::describe(Fields& f) {
    WENDRA_FIELDS(f, door, doorljud, doorTrigger);
}

void openSecretDoorTrigger::onTriggerEnter(Collider& other) {
    if (!other.gameObject().compareTag("Player")) return;
    // A door without an Animation skips the clip only; the two steps below still run.
    if (auto* anim = door->getComponent<Animation>()) anim->play("SecretDoorOpen");
    doorljud->setActive(true);
    world().destroy(*doorTrigger);
}

} // namespace wendra
