#pragma once
// The end of a day after a capture: the sound and the picture fade to black, the player is put
// back in bed and Wendra at her start, the controls, the hiding places and her state are reset,
// the furniture and the doors go back, the set bear traps are cleared away, and the next day
// begins.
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
class spiderControll;

class endDay : public Component {
    WENDRA_COMPONENT(endDay)
public:
    void describe(Fields& f) override;

    Ref<GameObject> gameController;
    Ref<Image> blackScreenTexture;                 // full screen, faded in over the capture
    float fadeBlackSpeed = 0, fadeBlackSpeed2 = 0; // not read: the fade has a length of its own
    Ref<GameObject> daysCountHolder;               // carries startNewDay and resetDay
    Ref<Animation> playerBedAnim;                  // plays "PlayerInBed", snapped back to the lying pose
    Ref<GameObject> playerInBedCam;                // the lying player, shown again
    Ref<EnemyAIWendra> Wendra;                     // her brain
    Ref<GameObject> Player;
    Ref<Transform> PlayerStartPos, WendraStartPos;
    Ref<Transform> playerCam, playerHead; // levelled again
    Ref<GameObject> joystick;
    Ref<ScreenTexture> joystickTexture, joystickRingTexture;
    Ref<GameObject> crouchButton, optionButton, mittPrick;
    // The look and the main camera, found again by the end of the day itself.
    Ref<CameraFollowExample> playerStopscript;
    Ref<GameObject> playerStop;
    Ref<GameObject> swipe;
    Ref<GameObject> furnitureHolder; // carries furnitureControlls
    Ref<openDoors> DoorHolder;
    Ref<PickUp> PickUpHolder;
    std::vector<Ref<GameObject>> beartraps; // the set traps, gathered when they are cleared away
    Ref<GameObject> bedButton1, bedButton2, bedButton3;
    Ref<GameObject> dropButtonHolder, shootButtonHolder;
    Ref<GameObject> coffinButton1, coffinButton2, carButton;
    // The bear trap's release.
    Ref<Image> trapButtonUI;
    Ref<GameObject> trapButton, trapBar;
    bool enDayStart = false; // an end of day is under way; a second capture meanwhile does nothing
    // The ambience beds faded for the night and the morning.
    Ref<backgroundSound> soundHolder2, Sound1, Sound2, Sound3;
    Ref<GameObject> cameraSee; // the prison cell's camera sight
    // The prison cell, opened again for the next day.
    Ref<GameObject> prisonDoorTrigger, prisonDoor, prisonGaller, prisonGallerColliders;
    Ref<fadeUpDownTeddyMusic> teddyMusicHolder;
    Ref<fadeUpDownWendraHunt> wendraHuntMusicHolder;
    Ref<GameObject> brunnsvevButton;
    Ref<GameObject> bastuSteamHolder;
    Ref<spiderControll> Spider;
    Ref<GameObject> WendraEyeLock, WendraBlindSensor;
    Ref<GameObject> spraySoundHolder, sprayButton, remoteButton, remoteAndSprayButtonParent;

    // Started by every death; a second one while the first runs ends at once.
    Routine EndDay();
    // Clears away every trap that was set ("BearTrapActivated").
    void beartrapDestroy();

    static constexpr double kSoundDown = 2, kBlackHeld = 2, kSnapBack = 3; // s between its steps
    static constexpr float kBlackFade = 0.8f;                              // s the screen takes to go black
};

} // namespace wendra
