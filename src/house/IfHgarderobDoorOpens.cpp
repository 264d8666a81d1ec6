/*
 * Polls this wing's animation and, once its opening clip is seen while doorsClosed is set, opens
 * the other wing and releases the player. Clearing doorsClosed makes the response run once for
 * each time it is set.
 */
#include "house/IfHgarderobDoorOpens.h"

#include "platform/animation/Animation.h"
#include "platform/audio/AudioSystem.h"
#include "platform/core/GameObject.h"
#include "platform/core/Registry.h"
#include "player/FPSControllerNEW.h"

namespace wendra {

WENDRA_REGISTER_COMPONENT(IfHgarderobDoorOpens);

void IfHgarderobDoorOpens::describe(Fields& f) {
    WENDRA_FIELDS(f, gardeDoorV, doorButton, doorV, doorH, doorsClosed, player);
    // The second pursuer is not in the house yet.
    WENDRA_OPTIONAL_FIELDS(f, nos);
}

void IfHgarderobDoorOpens::update(float) {
    if (!doorsClosed) return;
    auto* a = gameObject().getComponent<Animation>();
    if (!a || !a->isPlaying("HgarderobDoorOpen")) return;
    doorsClosed = false;
    // This is the clip IfgarderobDoorOpens waits for; where its own doorsClosed is set, it answers
    // in turn.
    if (auto* otherWing = gardeDoorV->getComponent<Animation>()) otherWing->play("VgarderobDoorOpen");
    doorV->setTag("Untagged");
    doorH->setTag("Untagged");
    player->sidestepSpeed = kSidestepSpeed;
    player->forwardSpeed = kForwardSpeed;
    doorButton->setActive(true);
}

} // namespace wendra
