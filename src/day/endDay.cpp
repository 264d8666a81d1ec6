#include "day/endDay.h"

#include "audio/backgroundSound.h"
#include "audio/fadeUpDownTeddyMusic.h"
#include "audio/fadeUpDownWendraHunt.h"
#include "day/playerCaught.h"
#include "day/resetDay.h"
#include "day/startNewDay.h"
#include "enemy/EnemyAIWendra.h"
#include "hazards/spiderControll.h"
#include "house/PickUp.h"
#include "house/furnitureControlls.h"
#include "house/openDoors.h"
#include "platform/bodies/Collider.h"
#include "platform/core/Registry.h"
#include "platform/core/World.h"
#include "platform/render/Camera.h"
#include "player/CameraFollowExample.h"
#include "player/FPSControllerNEW.h"
#include "player/PlayerFreeze.h"
#include "player/coffinButton.h"
#include "player/coffinButtonBackyard.h"
#include "player/insideCarButton.h"

namespace wendra {

WENDRA_REGISTER_COMPONENT(endDay);

void endDay::describe(Fields& f) {
    WENDRA_FIELDS(f, gameController, blackScreenTexture, fadeBlackSpeed, fadeBlackSpeed2, daysCountHolder,
                  playerBedAnim, playerInBedCam, Wendra, Player, PlayerStartPos, WendraStartPos, playerCam,
                  playerHead, joystick, joystickTexture, joystickRingTexture, crouchButton, optionButton,
                  mittPrick, swipe, DoorHolder, PickUpHolder, beartraps, bedButton1, bedButton2, bedButton3);
    WENDRA_FIELDS(f, shootButtonHolder, enDayStart, soundHolder2, Sound1, Sound2, Sound3, prisonDoor,
                  teddyMusicHolder, wendraHuntMusicHolder, Spider, spraySoundHolder, sprayButton,
                  remoteButton, remoteAndSprayButtonParent);
    // Found again by the end of the day itself before it uses them.
    WENDRA_OPTIONAL_FIELDS(f, playerStopscript, playerStop);
    // Not in the house until the furniture reset is built.
    WENDRA_OPTIONAL_FIELDS(f, furnitureHolder);
    // Not in the house until the drop button has a holder of its own.
    WENDRA_OPTIONAL_FIELDS(f, dropButtonHolder);
    // Not in the house until the coffins and the car have their hide buttons.
    WENDRA_OPTIONAL_FIELDS(f, coffinButton1, coffinButton2, carButton);
    // Not in the house until the bear traps are built.
    WENDRA_OPTIONAL_FIELDS(f, trapButtonUI, trapButton, trapBar);
    // Not in the house until the prison cell has its camera, its door volume and its grating.
    WENDRA_OPTIONAL_FIELDS(f, cameraSee, prisonDoorTrigger, prisonGaller, prisonGallerColliders);
    // Not in the house until Wendra's sensors are built.
    WENDRA_OPTIONAL_FIELDS(f, WendraEyeLock, WendraBlindSensor);
    // Not in the house until the well and the sauna are built.
    WENDRA_OPTIONAL_FIELDS(f, brunnsvevButton, bastuSteamHolder);
    WENDRA_ROUTINES(f, EndDay);
    WENDRA_OPS(f, beartrapDestroy);
}

namespace {
constexpr const char* kDieClip = "PlayerDie";
constexpr const char* kBedClip = "PlayerInBed";
// Played this fast backwards, a clip is back at its first frame within a frame.
constexpr float kSnapSpeed = -50;
constexpr float kOpenFOV = 60;
} // namespace

void endDay::beartrapDestroy() {
    beartraps.clear();
    for (GameObject* trap : world().findAllWithTag("BearTrapActivated"))
        beartraps.emplace_back(trap);
    for (Ref<GameObject>& trap : beartraps)
        if (trap) world().destroy(*trap);
}

Routine endDay::EndDay() {
    if (enDayStart) co_return;
    soundHolder2->fadeDown = true;
    enDayStart = true;
    co_await waitSeconds(kSoundDown);

    if (GameObject* camera = world().find("Main Camera")) {
        playerStop = camera;
        playerStopscript = camera->getComponent<CameraFollowExample>();
    }
    teddyMusicHolder->playerCaught = true;
    wendraHuntMusicHolder->playerCaught = true;
    if (playerStopscript) playerStopscript->rotationx = 0;
    if (PlayerFreeze* freeze = gameController->getComponent<PlayerFreeze>()) {
        freeze->freezeON = false;
        freeze->freezeOFF = true;
        // A freeze still counting would thaw the player in the middle of the next opening.
        freeze->playerStuckTimer = false;
        freeze->timerCount = PlayerFreeze::kFreezeSeconds;
    }
    blackScreenTexture->crossFadeAlpha(1, kBlackFade);
    co_await waitSeconds(kBlackHeld);

    Animation* cameraClips = playerCam->gameObject().getComponent<Animation>();
    if (cameraClips) {
        cameraClips->play(kDieClip);
        (*cameraClips)[kDieClip].speed = kSnapSpeed;
    }
    co_await waitSeconds(kSnapBack);

    playerInBedCam->setActive(true);
    if (playerStopscript) playerStopscript->setEnabled(true);
    if (Camera* camera = playerCam->gameObject().getComponent<Camera>()) camera->fieldOfView = kOpenFOV;
    swipe->setActive(true);
    playerCam->setLocalRotation(math::identity());
    if (FPSControllerNEW* body = Player->getComponent<FPSControllerNEW>()) {
        body->forwardSpeed = 5;
        body->backwardSpeed = 4;
        body->sidestepSpeed = 5;
    }
    playerHead->setLocalRotation(math::identity());
    DoorHolder->playerTaken = false;
    PickUpHolder->playerTaken = false;
    PickUpHolder->dropObject = false;
    if (playerCaught* capture = Player->getComponent<playerCaught>()) capture->soundPlaying = false;

    Player->setActive(false);
    Player->transform().setPosition(PlayerStartPos->position());
    Player->transform().setRotation(PlayerStartPos->rotation());
    // A fall armed on the way down must not kill the player getting out of bed.
    if (FPSControllerNEW* body = Player->getComponent<FPSControllerNEW>()) body->disarmFall();
    GameObject& her = Wendra->gameObject();
    her.setActive(false);
    her.transform().setPosition(WendraStartPos->position());
    her.setActive(true);

    joystickTexture->color.a = 0;
    joystickRingTexture->color.a = 0;
    for (Ref<GameObject>* hidden :
         {&joystick, &crouchButton, &optionButton, &bedButton1, &bedButton2, &bedButton3})
        (*hidden)->setActive(false);
    if (brunnsvevButton) brunnsvevButton->setActive(false);
    if (dropButtonHolder) dropButtonHolder->setActive(true);
    shootButtonHolder->setActive(true);
    if (bastuSteamHolder) bastuSteamHolder->setActive(false);
    spraySoundHolder->setActive(false);
    sprayButton->setActive(false);
    remoteAndSprayButtonParent->setActive(true);
    remoteButton->setActive(false);

    // The coffins' and the car's hide buttons, once the house has them.
    if (coffinButton1)
        if (coffinButton* hide = coffinButton1->getComponent<coffinButton>()) hide->PlayerHiding = false;
    if (coffinButton2)
        if (coffinButtonBackyard* hide = coffinButton2->getComponent<coffinButtonBackyard>())
            hide->PlayerHiding = false;
    if (carButton)
        if (insideCarButton* hide = carButton->getComponent<insideCarButton>()) hide->PlayerHiding = false;
    for (Ref<GameObject>* hide : {&coffinButton1, &coffinButton2, &carButton})
        if (*hide) (*hide)->setActive(false);
    if (trapButton) trapButton->setActive(true);
    if (trapBar) trapBar->setActive(true);
    if (trapButtonUI) trapButtonUI->setEnabled(false);

    EnemyAIWendra& brain = *Wendra;
    brain.playerGetCaught = brain.attackingPlayer = brain.huntPlayer = false;
    // A capture leaves her mid-chase and stopped; left so, the next morning she would stand
    // where she was put for the chase's and the search's length and leave a trap by the bed.
    brain.backOnPatrol();
    brain.setEnabled(false);
    brain.playerFallDeath = brain.dontHitPlayer = brain.playerInHole = brain.spiderIsDead = false;
    brain.hitByPepper = brain.hitByPepperStart = brain.wendraPepperReact = false;
    brain.WendraGonnaSmack = brain.wendraStandBesideCar = false;

    if (WendraEyeLock) WendraEyeLock->setActive(false);
    if (WendraBlindSensor) WendraBlindSensor->setActive(false);
    if (Spider->gameObject().activeInHierarchy()) Spider->wendraCaughtPlayerReset();

    if (brain.playerInPrison) {
        brain.playerInPrison = brain.prisondoorClosed = false;
        if (cameraSee) cameraSee->setActive(false);
        if (prisonDoorTrigger) prisonDoorTrigger->setActive(false);
        if (prisonGaller)
            if (Collider* grating = prisonGaller->getComponent<Collider>()) grating->setEnabled(true);
        if (prisonGallerColliders) prisonGallerColliders->setActive(false);
        if (world().find("prisonDoor")) prisonDoor->setTag("Untagged");
    }

    mittPrick->setActive(false);
    playerBedAnim->play(kBedClip);
    (*playerBedAnim)[kBedClip].speed = kSnapSpeed;

    if (furnitureHolder)
        if (furnitureControlls* furniture = furnitureHolder->getComponent<furnitureControlls>())
            furniture->startRoutine(furniture->cleanUp());
    if (startNewDay* days = daysCountHolder->getComponent<startNewDay>()) days->startRoutine(days->newDay());
    if (resetDay* doors = daysCountHolder->getComponent<resetDay>()) doors->resetDays();

    Sound1->fadeDown = true;
    Sound3->fadeDown = true;
    Sound2->fadeUp = true;
    beartrapDestroy();
    enDayStart = false;
}

} // namespace wendra
