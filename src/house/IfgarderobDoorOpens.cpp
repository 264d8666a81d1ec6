/*
 * Mirrors IfHgarderobDoorOpens for the other wing: it waits for this wing's opening clip while
 * doorsClosed is set, then opens the opposite wing, releases the player and plays the door sound.
 */
#include "house/IfgarderobDoorOpens.h"

#include "platform/animation/Animation.h"
#include "platform/audio/AudioSystem.h"
#include "platform/core/GameObject.h"
#include "platform/core/Registry.h"
#include "platform/core/World.h"
#include "player/FPSControllerNEW.h"

namespace wendra {

WENDRA_REGISTER_COMPONENT(IfgarderobDoorOpens);

void IfgarderobDoorOpens::describe(Fields& f) {
    WENDRA_FIELDS(f, gardeDoorH, doorButton, doorV, doorH, doorsClosed, player, gardeDoorsOpen);
    // The second pursuer is not in the house yet.
    WENDRA_OPTIONAL_FIELDS(f, nos);
}

void IfgarderobDoorOpens::update(float) {
    if (!doorsClosed) return;
    auto* a = gameObject().getComponent<Animation>();
    if (!a || !a->isPlaying("VgarderobDoorOpen")) return;
    // Cleared before the other wing starts. Each component watches for the clip the other one
    // plays, and the cleared flag stops them from answering each other without end.
    doorsClosed = false;
    if (auto* otherWing = gardeDoorH->getComponent<Animation>()) otherWing->play("HgarderobDoorOpen");
    doorV->setTag("Untagged");
    doorH->setTag("Untagged");
    player->sidestepSpeed = kSidestepSpeed;
    player->forwardSpeed = kForwardSpeed;
    doorButton->setActive(true);
    if (gardeDoorsOpen) world().audio().playClipAtPoint(gardeDoorsOpen, transform().position());
}

} // namespace wendra
