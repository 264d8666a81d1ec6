/*
 * Turns an entry into the trigger into a routine that acts by who came in. The player's first
 * entry sets the prison flags, shuts the door and spaces out the alarms over time; Wendra's entry
 * only clears her playerInPrison.
 */
#include "enemy/cameraSeeTrigger.h"

#include "enemy/EnemyAIWendra.h"
#include "house/PickUp.h"
#include "house/camLampBlink.h"
#include "house/prisonDoorOpenClose.h"
#include "platform/animation/Animation.h"
#include "platform/bodies/Collider.h"
#include "platform/core/GameObject.h"
#include "platform/core/Registry.h"
#include "platform/core/World.h"

namespace wendra {

WENDRA_REGISTER_COMPONENT(cameraSeeTrigger);

void cameraSeeTrigger::describe(Fields& f) {
    WENDRA_FIELDS(f, noiceObject1, noiceObject2, noiceObject3, noiceObject4, camSee, camActivated, doorClosed,
                  Wendra, player, doorTrigger, cameraAlarm, galler, gallerColliders, prisonDoor);
    // The attic's boards are not in the house until the attic's way out is built.
    WENDRA_OPTIONAL_FIELDS(f, planka1, planka2, planka3);
}

void cameraSeeTrigger::onTriggerEnter(Collider& other) {
    // The tags are read now, so the routine, which may run on for 45 seconds, keeps two bools and
    // no reference to the collider.
    startRoutine(seen(other.gameObject().compareTag("Player"), other.gameObject().compareTag("wendra")));
}

Routine cameraSeeTrigger::seen(bool byPlayer, bool byWendra) {
    if (byPlayer && !camSee) {
        // While this is set, EnemyEye does not turn seePlayer on.
        Wendra->playerInPrison = true;
        Wendra->playerHiding = true;
        player->playerInPrison = true;
        doorTrigger->setActive(true);
        if (!camActivated) {
            camActivated = true;
            cameraAlarm->startBlink = true;
        }
        if (!doorClosed) {
            doorClosed = true;
            if (auto* a = prisonDoor->getComponent<Animation>()) a->play("prisondoorClose");
            if (auto* door = prisonDoor->getComponent<prisonDoorOpenClose>()) door->doorLocked = true;
        }
        const char* boards[] = {"PlankaVind", "PlankaVind2", "PlankaVind3"};
        Ref<GameObject>* planks[] = {&planka1, &planka2, &planka3};
        for (int i = 0; i < 3; ++i)
            if (world().find(boards[i]) && *planks[i]) (*planks[i])->setActive(false);
        // Set before the first wait, so that a player who comes in again while the alarms are
        // still running does not start a second round.
        camSee = true;
        // The alarms show at 0, 15, 30 and 45 seconds, and soundOff is set with the last.
        noiceObject1->setActive(true);
        co_await waitSeconds(kAlarmGap);
        noiceObject2->setActive(true);
        co_await waitSeconds(kAlarmGap);
        noiceObject3->setActive(true);
        co_await waitSeconds(kAlarmGap);
        noiceObject4->setActive(true);
        cameraAlarm->soundOff = true;
    }
    // Her entry skips the block above and gets here without a wait, even while the player's
    // routine is still between alarms.
    if (byWendra) Wendra->playerInPrison = false;
}

} // namespace wendra
