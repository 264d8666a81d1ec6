#include "day/endDay.h"

#include "audio/backgroundSound.h"
#include "audio/fadeUpDownTeddyMusic.h"
#include "enemy/EnemyAIWendra.h"
#include "hazards/spiderControll.h"
#include "house/PickUp.h"
#include "house/openDoors.h"
#include "platform/core/Registry.h"
#include "player/CameraFollowExample.h"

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
}

} // namespace wendra
