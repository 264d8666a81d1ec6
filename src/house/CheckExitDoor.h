#pragma once
// The front door and everything holding it shut: which of the extra locks the difficulty and the
// extra-lock option put on it, one flag per lock that the hand's mechanisms set as each goes, and
// the way out once the house key turns in a door that nothing holds any more.
#include "platform/core/Assets.h"
#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/ui/Image.h"

namespace wendra {

class CameraFollowExample;
class EnemyAIWendra;
class FPSControllerNEW;
class Footsteps;
class PickUp;
class openDoors;
class soundEffects;

class CheckExitDoor : public Component {
    WENDRA_COMPONENT(CheckExitDoor)
public:
    void describe(Fields& f) override;
    void update(float dt) override;

    Ref<Image> blackScreenTexture; // faded in as the door opens
    Ref<EnemyAIWendra> Wendra;
    Ref<GameObject> WendraSkin, WendraBone; // her figure, put away where she does not hunt
    Ref<FPSControllerNEW> player;
    Ref<GameObject> playerStop;                // the main camera, found by its name at the door
    Ref<CameraFollowExample> playerStopscript; // the look, found on it
    Ref<GameObject> swipe;
    Ref<Footsteps> footstepScriptHolder;
    Ref<GameObject> joystick, crouchButton;
    Ref<Image> removeBar; // the bear trap's release
    Ref<GameObject> trapButton, trapBar;
    Ref<openDoors> dooropener;
    Ref<PickUp> seeHolder;
    Ref<soundEffects> soundHolder;
    float fadeBlackSpeed = 0; // not read: the fade has a length of its own

    // What holds the door, each set once as its lock goes.
    bool lampa1ok = false, lampa2ok = false; // the two power cables cut
    bool planka1Bort = false, planka2Bort = false;
    bool hangLockBort = false;
    bool DpadlockBort = false;  // the code padlock
    bool batteryLockOk = false; // the battery lock powered
    bool extremeLockOk = false; // the motor lock's switch thrown

    Ref<GameObject> CantopenDoorYetText;
    Ref<GameObject> gameController;
    float counter = 0; // not read
    float ELtimer = 0;
    bool startTimer = false;
    // The extra locks, hidden until the difficulty puts them on the door: the code padlock, the
    // battery lock and the motor lock with its switch.
    Ref<GameObject> extraLock, extraLockHard, extraLockExtreme;
    bool extraLockOK = false;
    bool extraLockPlaced = false;
    Ref<GameObject> padlockCodePL1, padlockCodePL2, padlockCodePL3, padlockCodePL4, padlockCodePL5;
    // Where the battery lock's battery may lie; one of them is shown with the lock.
    Ref<GameObject> battery1, battery2, battery3, battery4, battery5;
    // Whether each difficulty's locks have been put on.
    bool easyDiff = false, normalDiff = false, hardDiff = false, extremeDiff = false, practiseDiff = false;
    Ref<GameObject> ExtraLockOnDoorText; // not read

    void ExtralockTimer();
    void ExtralockTimerHard();
    Routine openExitdoor();

    // Whether every lock the difficulty and the option put on the door is gone.
    bool doorFree() const;
    // Which of the five battery places a stored placement set shows; a value that names no set
    // is drawn afresh, so the battery lock always has its battery somewhere.
    int batteryPlace(int stored);

    static constexpr float kBlackFade = 0.1f; // s the screen takes to go black at the door
    static constexpr double kBeforeEnd = 5.0; // s of black before the end

private:
    int setting(std::string_view key) const;
    void putOn(bool& done, bool option, int difficulty);
    void putAwayWendra();
};

// Carries the sound of an extra lock being put on the door.
class ExtraLockPlaceLjud : public Component {
    WENDRA_COMPONENT(ExtraLockPlaceLjud)
public:
    void describe(Fields& f) override;
    AudioClipRef lockPlaced;
};

} // namespace wendra
