/*
 * One trigger entry by the player does everything at once: it marks them as inside, hides the
 * button, shuts and retags both wings, and slows walking. Nothing here reverses any of it on
 * leaving.
 */
#include "house/triggerCloseGarderobdoor.h"

#include "house/IfHgarderobDoorOpens.h"
#include "house/IfgarderobDoorOpens.h"
#include "platform/animation/Animation.h"
#include "platform/audio/AudioSource.h"
#include "platform/bodies/Collider.h"
#include "platform/core/GameObject.h"
#include "platform/core/Registry.h"
#include "player/FPSControllerNEW.h"

namespace wendra {

WENDRA_REGISTER_COMPONENT(triggerCloseGarderobdoor);

void triggerCloseGarderobdoor::describe(Fields& f) {
    WENDRA_FIELDS(f, doorV, doorH, playerInLocker, doorButton, player, gardeDoorsClose);
    // The second pursuer is not in the house yet.
    WENDRA_OPTIONAL_FIELDS(f, nos);
}

void triggerCloseGarderobdoor::onTriggerEnter(Collider& other) {
    if (!other.gameObject().compareTag("Player")) return;
    playerInLocker = true;
    doorButton->setActive(false);
    // play halts any other clip on the wing, such as an opening still under way; a close already
    // running carries on instead of restarting.
    if (auto* a = doorV->getComponent<Animation>()) a->play("VgarderobDoorClose");
    if (auto* a = doorH->getComponent<Animation>()) a->play("HgarderobDoorClose");
    // Set in the same call that starts the clips, so doorsClosed is true before the wings have
    // visibly shut.
    if (auto* v = doorV->getComponent<IfgarderobDoorOpens>()) v->doorsClosed = true;
    if (auto* h = doorH->getComponent<IfHgarderobDoorOpens>()) h->doorsClosed = true;
    player->sidestepSpeed = kHiddenSpeed;
    player->forwardSpeed = kHiddenSpeed;
    doorV->setTag("garderobDoorV");
    doorH->setTag("garderobDoorH");
    if (gardeDoorsClose)
        if (auto* source = gameObject().getComponent<AudioSource>()) source->playOneShot(gardeDoorsClose);
}

} // namespace wendra
