#include "day/playerCaughtUnderBed.h"

#include "audio/backgroundSound.h"
#include "audio/fadeUpDownTeddyMusic.h"
#include "enemy/EnemyAIWendra.h"
#include "house/PickUp.h"
#include "house/openDoors.h"
#include "platform/core/Registry.h"
#include "player/CameraFollowExample.h"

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
}

} // namespace wendra
