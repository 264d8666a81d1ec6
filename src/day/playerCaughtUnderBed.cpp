/*
 * Ends a day on which the player was pulled out from under a bed. One routine lets the scene run
 * for a moment, tells the music holders of the capture and blackens the screen, then puts the
 * player, Wendra, the controls and the bed views back while nothing can be seen. It does so in two
 * passes with a short wait between them, and both passes call the same bed reset. At the end it
 * hands over to newDay, has resetDay close the doors and clears the set traps.
 */
#include "day/playerCaughtUnderBed.h"

#include "audio/backgroundSound.h"
#include "audio/fadeUpDownTeddyMusic.h"
#include "audio/fadeUpDownWendraHunt.h"
#include "day/resetDay.h"
#include "day/startNewDay.h"
#include "enemy/EnemyAIWendra.h"
#include "house/PickUp.h"
#include "house/furnitureControlls.h"
#include "house/openDoors.h"
#include "platform/core/Registry.h"
#include "platform/core/World.h"
#include "player/CameraFollowExample.h"
#include "player/FPSControllerNEW.h"
#include "player/bedButton.h"
#include "player/bedButton2.h"
#include "player/bedButton3.h"
#include "player/bedEyes.h"

namespace wendra {

WENDRA_REGISTER_COMPONENT(playerCaughtUnderBed);

void playerCaughtUnderBed::describe(Fields& f) {
    WENDRA_FIELDS(f, blackScreenTexture, daysCountHolder, playerBedAnim, playerInBedCam, Wendra, Player,
                  PlayerStartPos, WendraStartPos, playerCam, joystick, joystickTexture, joystickRingTexture,
                  crouchButton, optionButton, mittPrick, DoorHolder, PickUpHolder, beartraps, bedButton1,
                  bedButton2, bedButton3, shootButtonHolder, soundHolder2, teddyMusicHolder,
                  wendraHuntMusicHolder);
    WENDRA_FIELDS(f, spraySoundholder, remoteAndSprayButtonParent, allBedButtons, bedCam1Holder,
                  bedCam2Holder, bedCam3Holder, bedCam1, bedCam2, bedCam3, dropButton);
    // Found again by the routine itself before it uses them.
    WENDRA_OPTIONAL_FIELDS(f, playerStopscript, playerStop);
    // Not in the house until the furniture reset is built.
    WENDRA_OPTIONAL_FIELDS(f, furnitureHolder);
    // Not in the house until the drop button has a holder of its own.
    WENDRA_OPTIONAL_FIELDS(f, dropButtonHolder);
    // Not in the house until the sauna is built.
    WENDRA_OPTIONAL_FIELDS(f, bastuSteamHolder);
    WENDRA_ROUTINES(f, EndDayUnderBed);
    WENDRA_OPS(f, beartrapDestroy);
}

namespace {
constexpr const char* kBedClip = "PlayerInBed";
// A negative speed runs the clip backwards, here at fifty times its normal pace, so the getting-up
// motion is wound back almost at once. startNewDay sets its own clip of this name to speed 1 when
// the player next gets up.
constexpr float kSnapSpeed = -50;
constexpr double kBeforeBlack = 1.7, kBlackHeld = 2, kSoundDown = 3, kStoodUp = 0.1; // s
constexpr float kBlackFade = 0.2f;
} // namespace

// The list is refilled from the tag on each call, so it holds the traps set now and none left over
// from an earlier day.
void playerCaughtUnderBed::beartrapDestroy() {
    beartraps.clear();
    for (GameObject* trap : world().findAllWithTag("BearTrapActivated"))
        beartraps.emplace_back(trap);
    for (Ref<GameObject>& trap : beartraps)
        if (trap) world().destroy(*trap);
}

// Can be called repeatedly: a view or button that is already off is skipped, and its flags are
// left as they are. The views are tested with their parents taken into account, the buttons by
// their own switch alone.
void playerCaughtUnderBed::resetBeds() {
    // Each view looks out from under its own bed.
    const Vec3 looks[] = {{0, -90, 0}, {0, 90, 0}, {0, 270, 0}};
    Ref<GameObject>* holders[] = {&bedCam1Holder, &bedCam2Holder, &bedCam3Holder};
    Ref<GameObject>* cameras[] = {&bedCam1, &bedCam2, &bedCam3};
    // The arrays run in step, so index 1 pairs bedCam2Holder with bedCam2 and a heading of 90
    // degrees. The third heading, 270, is the same direction as the first, -90.
    for (int i = 0; i < 3; ++i) {
        if (!(*holders[i])->activeInHierarchy()) continue;
        // The view that turned to her looks about freely again next time.
        if (bedEyes* eyes = (*cameras[i])->getComponent<bedEyes>()) {
            eyes->lookAtWendra = false;
            if (eyes->playerStopscript) eyes->playerStopscript->setEnabled(true);
        }
        (*cameras[i])->transform().setLocalEulerAngles(looks[i]);
        (*holders[i])->setActive(false);
    }
    if (bedButton1->activeSelf()) {
        if (bedButton* hide = bedButton1->getComponent<bedButton>()) hide->PlayerHiding = false;
        bedButton1->setActive(false);
    }
    if (bedButton2->activeSelf()) {
        // Inside this class the plain name bedButton2 means the field, so the component type needs
        // its namespace in front; bedButton3 below is the same case.
        if (wendra::bedButton2* hide = bedButton2->getComponent<wendra::bedButton2>())
            hide->PlayerHiding = false;
        bedButton2->setActive(false);
    }
    if (bedButton3->activeSelf()) {
        if (wendra::bedButton3* hide = bedButton3->getComponent<wendra::bedButton3>())
            hide->PlayerHiding = false;
        bedButton3->setActive(false);
    }
}

// The waits add up to 1.7 + 2 + 3 + 0.1 = 6.8 s before the new day is started. The black fade
// begins at 1.7 s and takes 0.2 s, so the changes from 6.7 s onwards happen behind a black screen.
Routine playerCaughtUnderBed::EndDayUnderBed() {
    mittPrick->setActive(false);
    co_await waitSeconds(kBeforeBlack);

    teddyMusicHolder->playerCaught = true;
    wendraHuntMusicHolder->playerCaught = true;
    blackScreenTexture->crossFadeAlpha(1, kBlackFade);
    co_await waitSeconds(kBlackHeld);

    soundHolder2->fadeDown = true;
    co_await waitSeconds(kSoundDown);

    allBedButtons->setActive(true);
    resetBeds();
    Player->setActive(true);
    // These flags stay up only for the kStoodUp wait, which gives other components frames in which
    // to see them, and are lowered straight after it. The player object is switched on for that
    // same stretch.
    DoorHolder->playerTaken = true;
    PickUpHolder->playerTaken = true;
    if (GameObject* camera = world().find("Main Camera")) {
        playerStop = camera;
        playerStopscript = camera->getComponent<CameraFollowExample>();
        // The angle held by the script is zeroed along with the camera's own rotation below, so
        // the two agree on a level view.
        if (playerStopscript) playerStopscript->rotationx = 0;
    }
    playerCam->setLocalRotation(math::identity());
    PickUpHolder->dropObject = true;
    co_await waitSeconds(kStoodUp);

    DoorHolder->playerTaken = false;
    PickUpHolder->playerTaken = false;
    Player->setActive(false);
    if (dropButtonHolder) dropButtonHolder->setActive(true);
    shootButtonHolder->setActive(true);
    dropButton->setActive(false);
    playerInBedCam->setActive(true);
    Player->transform().setPosition(PlayerStartPos->position());
    Player->transform().setRotation(PlayerStartPos->rotation());
    GameObject& her = Wendra->gameObject();
    // She is moved while switched off. No wait lies between switching her on again and disabling
    // her brain below, so no frame passes with both running; the brain stays off until the next
    // opening enables it.
    her.setActive(false);
    her.transform().setPosition(WendraStartPos->position());
    her.setActive(true);
    joystickTexture->color.a = 0.5f;
    joystickRingTexture->color.a = 0.5f;
    for (Ref<GameObject>* hidden : {&joystick, &crouchButton, &optionButton, &spraySoundholder})
        (*hidden)->setActive(false);
    remoteAndSprayButtonParent->setActive(true);
    allBedButtons->setActive(true);
    if (bastuSteamHolder) bastuSteamHolder->setActive(false);
    // A second pass after the wait, which catches a view or button that was switched on in the
    // meantime.
    resetBeds();

    EnemyAIWendra& brain = *Wendra;
    brain.playerGetCaught = brain.attackingPlayer = brain.huntPlayer = false;
    brain.setEnabled(false);
    brain.wendraLookUnderBed = false;
    brain.hidingUnderBed1 = brain.hidingUnderBed2 = brain.hidingUnderBed3 = false;
    brain.playerHidingUnderBed = brain.playerInHole = brain.spiderIsDead = false;
    // As after any capture, the next morning starts with no fall armed.
    if (FPSControllerNEW* body = Player->getComponent<FPSControllerNEW>()) body->disarmFall();

    mittPrick->setActive(false);
    playerBedAnim->play(kBedClip);
    (*playerBedAnim)[kBedClip].speed = kSnapSpeed;
    if (furnitureHolder)
        if (furnitureControlls* furniture = furnitureHolder->getComponent<furnitureControlls>())
            furniture->startRoutine(furniture->cleanUp());
    // The new day is started on its own component and not awaited, so closing the doors and
    // clearing the traps do not wait for its opening to finish.
    if (startNewDay* days = daysCountHolder->getComponent<startNewDay>()) days->startRoutine(days->newDay());
    if (resetDay* doors = daysCountHolder->getComponent<resetDay>()) doors->resetDays();
    beartrapDestroy();
}

} // namespace wendra
