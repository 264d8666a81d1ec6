/*
 * Decides what locks the exit door carries and whether it opens. Each frame update reads the
 * difficulty and the two-locks option and, through putOn, shows the matching extra locks once.
 * When the door is tried, openExitdoor asks doorFree, which reads the same settings again and
 * checks the flags of what has been removed or mended. It then either shows a hint or stops the
 * player and Wendra, fades to black and loads the end scene.
 */
#include "house/CheckExitDoor.h"

#include "audio/soundEffects.h"
#include "enemy/EnemyAIWendra.h"
#include "game/SettingsKeys.h"
#include "house/PickUp.h"
#include "house/openDoors.h"
#include "platform/bodies/Collider.h"
#include "platform/core/Registry.h"
#include "platform/core/Scene.h"
#include "platform/core/World.h"
#include "platform/render/Renderer.h"
#include "platform/settings/SettingsStore.h"
#include "player/CameraFollowExample.h"
#include "player/FPSControllerNEW.h"
#include "player/Footsteps.h"

namespace wendra {

WENDRA_REGISTER_COMPONENT(CheckExitDoor);
WENDRA_REGISTER_COMPONENT(ExtraLockPlaceLjud);

void CheckExitDoor::describe(Fields& f) {
    WENDRA_FIELDS(f, blackScreenTexture, Wendra, WendraSkin, WendraBone, player, swipe, footstepScriptHolder,
                  joystick, crouchButton, dooropener, seeHolder, soundHolder, fadeBlackSpeed);
    WENDRA_FIELDS(f, lampa1ok, lampa2ok, planka1Bort, planka2Bort, hangLockBort, DpadlockBort, batteryLockOk,
                  extremeLockOk);
    WENDRA_FIELDS(f, CantopenDoorYetText, gameController, counter, ELtimer, startTimer, extraLock,
                  extraLockHard, extraLockExtreme, extraLockOK, extraLockPlaced);
    WENDRA_FIELDS(f, battery1, battery2, battery3, battery4, battery5, easyDiff, normalDiff, hardDiff,
                  extremeDiff, practiseDiff);
    // Found when the door opens.
    WENDRA_OPTIONAL_FIELDS(f, playerStop, playerStopscript);
    // Not in the house until the bear traps are built.
    WENDRA_OPTIONAL_FIELDS(f, removeBar, trapButton, trapBar);
    // Places of the code note that the house does not use: the note lies with the placement sets.
    WENDRA_OPTIONAL_FIELDS(f, padlockCodePL1, padlockCodePL2, padlockCodePL3, padlockCodePL4, padlockCodePL5,
                           ExtraLockOnDoorText);
    WENDRA_OPS(f, ExtralockTimer, ExtralockTimerHard);
    WENDRA_ROUTINES(f, openExitdoor);
}

void ExtraLockPlaceLjud::describe(Fields& f) {
    WENDRA_FIELDS(f, lockPlaced);
}

// The cast is there to reach world() from const methods such as doorFree; the store is only read.
// A key never written reads 0, so a fresh install counts as Normal with the option off.
int CheckExitDoor::setting(std::string_view key) const {
    return const_cast<CheckExitDoor*>(this)->world().settings().getInt(key);
}

namespace {
enum Difficulty { Normal = 0, Easy = 1, Hard = 2, Extreme = 3, Practice = 4 };
} // namespace

void CheckExitDoor::update(float) {
    const int difficulty = setting(keys::DiffData);
    const bool option = setting(keys::twoLocksOnOff) == 1;
    switch (difficulty) {
    case Easy:
        // Without the option Easy puts nothing on, and asks again next frame.
        if (option) putOn(easyDiff, option, difficulty);
        break;
    case Normal:
        putOn(normalDiff, option, difficulty);
        break;
    case Hard:
        putOn(hardDiff, option, difficulty);
        break;
    case Extreme:
        putOn(extremeDiff, option, difficulty);
        break;
    case Practice:
        // Tested here as well as in putOn, because Wendra too must be put away only once.
        if (!practiseDiff) {
            putOn(practiseDiff, option, difficulty);
            putAwayWendra();
        }
        break;
    default:
        break;
    }
}

// The flag is the caller's, one for each difficulty, and is set before the work so that later
// frames return at once.
void CheckExitDoor::putOn(bool& done, bool option, int difficulty) {
    if (done) return;
    done = true;
    // The locks build up: Normal gets the first, Hard adds the second and its battery, Extreme
    // adds the third. The option gives all three on any difficulty, so Easy with it matches
    // Extreme.
    const bool every = option || difficulty == Extreme;
    ExtralockTimer();
    if (every || difficulty == Hard) ExtralockTimerHard();
    if (every) extraLockExtreme->setActive(true);
}

void CheckExitDoor::putAwayWendra() {
    GameObject& her = Wendra->gameObject();
    if (Collider* body = her.getComponent<Collider>()) body->setEnabled(false);
    if (Renderer* skin = WendraSkin->getComponent<Renderer>()) skin->setEnabled(false);
    WendraBone->setActive(false);
}

void CheckExitDoor::ExtralockTimer() {
    // doorFree reads this to know whether DpadlockBort matters.
    extraLockPlaced = true;
    extraLock->setActive(true);
}

// Gives the battery's place, 1 to 5, as the one after the stored set: 3 gives 3 % 5 + 1 = 4, and 5
// wraps round to 1. A value outside 1 to 5, such as the 0 of a fresh install, is first replaced by
// a draw. The result less one indexes an array of five, so it must stay in range: -3 unchecked
// would give -2.
int CheckExitDoor::batteryPlace(int stored) {
    if (stored < 1 || stored > game::kPlacementSets)
        stored = world().random().range(1, game::kPlacementSets + 1);
    return stored % game::kPlacementSets + 1;
}

void CheckExitDoor::ExtralockTimerHard() {
    extraLockHard->setActive(true);
    Ref<GameObject>* places[] = {&battery1, &battery2, &battery3, &battery4, &battery5};
    (*places[batteryPlace(setting(keys::randomNR)) - 1])->setActive(true);
}

bool CheckExitDoor::doorFree() const {
    const int difficulty = setting(keys::DiffData);
    // An unknown difficulty keeps the door shut whatever has been removed, just as update puts no
    // locks on for it.
    if (difficulty < Normal || difficulty > Practice) return false;
    const bool option = setting(keys::twoLocksOnOff) == 1;
    // Needed on every difficulty, before the extra locks are looked at.
    if (!(lampa1ok && lampa2ok && planka1Bort && planka2Bort && hangLockBort)) return false;
    const bool every = extraLockPlaced && DpadlockBort && batteryLockOk && extremeLockOk;
    // The option is tested before the difficulty, so that Easy or Normal with it on asks for all
    // the locks, as putOn placed them.
    if (option || difficulty == Extreme) return every;
    if (difficulty == Hard) return extraLockPlaced && DpadlockBort && batteryLockOk;
    // Easy, Normal and Practice without the option. Easy has no extra lock placed, so the basic
    // conditions are enough; the other two have one from update, and its padlock must be off.
    return !extraLockPlaced || DpadlockBort;
}

Routine CheckExitDoor::openExitdoor() {
    if (!doorFree()) {
        // Out of range, the difficulty opens nothing and says nothing.
        const int difficulty = setting(keys::DiffData);
        if (difficulty < Normal || difficulty > Practice) co_return;
        CantopenDoorYetText->setActive(true);
        seeHolder->textTimerOnOff = true;
        // Counts from zero again, so trying the door while the hint is still up gives it its full
        // time.
        seeHolder->textTimer = 0;
        co_return;
    }
    // Looked up only now, by name. If there is no such camera the references keep what they held,
    // hence the test before the script is disabled.
    if (GameObject* camera = world().find("Main Camera")) {
        playerStop = camera;
        playerStopscript = camera->getComponent<CameraFollowExample>();
    }
    // Wendra, the player's speeds, the camera script and the controls are all stopped before the
    // wait below, so that they do not carry on behind the fade.
    Wendra->setEnabled(false);
    footstepScriptHolder->stopwalk();
    player->forwardSpeed = player->backwardSpeed = player->sidestepSpeed = 0;
    if (playerStopscript) playerStopscript->setEnabled(false);
    for (Ref<GameObject>* control : {&swipe, &joystick, &crouchButton})
        (*control)->setActive(false);
    if (trapButton) trapButton->setActive(false);
    if (trapBar) trapBar->setActive(false);
    if (removeBar) removeBar->fillAmount = 0;
    dooropener->playerTaken = true;
    seeHolder->playerTaken = true;
    soundHolder->openExitDoor();
    blackScreenTexture->crossFadeAlpha(1, kBlackFade);
    // The routine pauses here while the screen darkens; loading the scene straight away would cut
    // the fade and the door's sound short.
    co_await waitSeconds(kBeforeEnd);
    world().scenes().loadScene("EndScene");
}

} // namespace wendra
