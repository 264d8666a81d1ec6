#pragma once
// The end of a day when Wendra pulls the player out from under a bed: the same reset as after
// any capture, in the order this one needs, with the under-bed views and the hide buttons put
// back as well.
#include "platform/animation/Animation.h"
#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/ui/Image.h"
#include "platform/ui/ScreenTexture.h"

#include <vector>

namespace wendra {

class EnemyAIWendra;
class CameraFollowExample;
class PickUp;
class backgroundSound;
class fadeUpDownTeddyMusic;
class fadeUpDownWendraHunt;
class openDoors;

class playerCaughtUnderBed : public Component {
    WENDRA_COMPONENT(playerCaughtUnderBed)
public:
    void describe(Fields& f) override;

    Ref<Image> blackScreenTexture;   // full screen, faded in while she drags the player out
    Ref<GameObject> daysCountHolder; // carries startNewDay and resetDay
    Ref<Animation> playerBedAnim;    // plays "PlayerInBed", snapped back to the lying pose
    Ref<GameObject> playerInBedCam;  // the lying player, shown again
    Ref<EnemyAIWendra> Wendra;       // her brain
    Ref<GameObject> Player;
    Ref<Transform> PlayerStartPos, WendraStartPos;
    Ref<Transform> playerCam; // levelled again
    Ref<GameObject> joystick;
    Ref<ScreenTexture> joystickTexture, joystickRingTexture;
    Ref<GameObject> crouchButton, optionButton, mittPrick;
    // The look and the main camera, found again by the routine itself.
    Ref<CameraFollowExample> playerStopscript;
    Ref<GameObject> playerStop;
    Ref<GameObject> furnitureHolder; // carries furnitureControlls
    Ref<openDoors> DoorHolder;
    Ref<PickUp> PickUpHolder;
    std::vector<Ref<GameObject>> beartraps;             // the set traps, gathered when they are cleared away
    Ref<GameObject> bedButton1, bedButton2, bedButton3; // carry bedButton, bedButton2, bedButton3
    Ref<GameObject> dropButtonHolder, shootButtonHolder;
    Ref<backgroundSound> soundHolder2;
    Ref<fadeUpDownTeddyMusic> teddyMusicHolder;
    Ref<fadeUpDownWendraHunt> wendraHuntMusicHolder;
    Ref<GameObject> bastuSteamHolder;
    Ref<GameObject> spraySoundholder, remoteAndSprayButtonParent;
    Ref<GameObject> allBedButtons;
    // The under-bed views: the holders hidden, the cameras (carrying bedEyes, bedEyes2 and
    // bedEyes3) turned back to where they look from.
    Ref<GameObject> bedCam1Holder, bedCam2Holder, bedCam3Holder;
    Ref<GameObject> bedCam1, bedCam2, bedCam3;
    Ref<GameObject> dropButton;

    // Started by Wendra when she pulls the player out from under a bed.
    Routine EndDayUnderBed();
    // Clears away every trap that was set ("BearTrapActivated").
    void beartrapDestroy();

private:
    // The under-bed views turned back and hidden, and the bed buttons hidden.
    void resetBeds();
};

} // namespace wendra
