/*
 * Turns a raised capture flag into one death sequence and passes the player on to endDay. update
 * watches the flags each frame, starts the matching routine through startOnce and goes on turning
 * the eye while it runs. The routines share commonSteps, which takes the controls away, and finish
 * in handOver, which clears the flags and starts EndDay. What is switched off here, such as the
 * walking speeds, the look and playerTaken, stays off until EndDay restores it.
 */
#include "day/playerCaught.h"

#include "audio/soundEffects.h"
#include "day/endDay.h"
#include "enemy/EnemyAIWendra.h"
#include "enemy/wendraRestart.h"
#include "game/SettingsKeys.h"
#include "hazards/playerInBeartrap.h"
#include "house/InventoryController.h"
#include "house/PickUp.h"
#include "house/openDoors.h"
#include "platform/core/Registry.h"
#include "platform/core/World.h"
#include "platform/render/Camera.h"
#include "platform/settings/SettingsStore.h"
#include "player/CameraFollowExample.h"
#include "player/FPSControllerNEW.h"
#include "player/Footsteps.h"
#include "player/playerCrawl.h"

namespace wendra {

WENDRA_REGISTER_COMPONENT(playerCaught);

void playerCaught::describe(Fields& f) {
    WENDRA_FIELDS(f, wendraTakePlayer, spiderBitePlayer, explodingPlayer, wendra, wendraEye, spiderPos,
                  playerEye, speed, joystick, swipe, duckaKnapp, playerHukaKnapp, optionButton,
                  footstepScriptHolder, player, dooropener, seeHolder, MainCam, stopFOV, startFOV, timer,
                  soundHolder, soundPlaying, gameController, bedButton1, bedButton2, bedButton3);
    // Found for itself when it starts.
    WENDRA_OPTIONAL_FIELDS(f, playerStop, playerStopscript);
    // Not in the house until the bear traps are built.
    WENDRA_OPTIONAL_FIELDS(f, removeBar, trapButton, trapBar);
    // Not in the house until the coffins and the car have their hide buttons.
    WENDRA_OPTIONAL_FIELDS(f, CoffinButton1, CoffinButton2, CarButton);
    WENDRA_ROUTINES(f, faceWendra, fallingDead, playerExplode, faceSpider);
}

namespace {
constexpr const char* kDieClip = "PlayerDie";
} // namespace

void playerCaught::start() {
    if (GameObject* camera = world().find("Main Camera")) {
        playerStop = camera;
        playerStopscript = camera->getComponent<CameraFollowExample>();
    }
    inventory_ = gameController->getComponent<InventoryController>();
    if (!inventory_ && gameController)
        world().reportFault(objectPath(&gameObject()) + ".playerCaught.gameController: " +
                            objectPath(gameController.get()) + " carries no InventoryController");
}

// Looked up on each call, so callers must handle null. The mutable flag limits the fault to one
// report, since update asks every frame.
EnemyAIWendra* playerCaught::brain() const {
    EnemyAIWendra* ai = wendra->gameObject().getComponent<EnemyAIWendra>();
    if (!ai && !brainMissingReported_) {
        brainMissingReported_ = true;
        world().reportFault(objectPath(&gameObject()) + ".playerCaught.wendra: " +
                            objectPath(&wendra->gameObject()) + " carries no EnemyAIWendra");
    }
    return ai;
}

void playerCaught::update(float dt) {
    EnemyAIWendra* ai = brain();
    if (!ai) return;
    // While the player object is active these flags are wiped every frame, so a hiding place
    // counts only as long as the player object is inactive.
    if (player->gameObject().activeInHierarchy()) {
        EnemyAIWendra& her = *ai;
        her.playerHidingUnderBed = her.playerHidingInCoffin = her.playerHidingInCoffinBackyard = false;
        her.playerHidingInCar = false;
        her.hidingUnderBed1 = her.hidingUnderBed2 = her.hidingUnderBed3 = false;
        her.hidingInCoffin4 = her.hidingInCoffinBY = her.hidingInCar = false;
    }
    // Held, the eye goes on turning toward what has the player, frame by frame, until the end
    // of the day takes over: a player caught while looking away sees who caught them.
    const bool held = !sequence_.done();
    // Each of the three branches needs its flag up alone; with two up none runs, though a sequence
    // under way still reaches handOver. held is read before startOnce, so on the starting frame
    // only the routine's own turnEyeTo moves the eye.
    if (wendraTakePlayer && !spiderBitePlayer && !explodingPlayer) {
        if (held) turnEyeTo(*wendraEye);
        startOnce(faceWendra());
    }
    if (spiderBitePlayer && !wendraTakePlayer && !explodingPlayer) {
        if (held) turnEyeTo(*spiderPos);
        startOnce(faceSpider());
        ai->dontHitPlayer = true;
    }
    if (explodingPlayer && !wendraTakePlayer && !spiderBitePlayer) {
        startOnce(playerExplode());
        ai->dontHitPlayer = true;
    }
    if (startFOV && playerStop) {
        Camera* camera = playerStop->getComponent<Camera>();
        // From 60 degrees at 100 a second the view reaches 30 in about 0.3 s. The last step may
        // pass 30 slightly; the second test then ends the narrowing in the same frame.
        if (camera && camera->fieldOfView > kNarrowFOV && !stopFOV)
            camera->fieldOfView -= kNarrowingRate * dt;
        if (camera && camera->fieldOfView <= kNarrowFOV) {
            stopFOV = true;
            startFOV = false;
        }
    }
}

// update builds a new Routine on every frame a flag stays up, and it is dropped here while a death
// is under way. This relies on a routine's body not running before startRoutine receives it.
void playerCaught::startOnce(Routine sequence) {
    if (!sequence_.done()) return;
    sequence_ = startRoutine(std::move(sequence));
}

void playerCaught::turnEyeTo(const Transform& what) {
    Transform& eye = *playerEye;
    const Vec3 to = what.position() - eye.position();
    // With the eye exactly on the target there is no direction to look along, so the rotation is
    // left alone.
    if (math::distance(to, Vec3(0)) == 0) return;
    // speed is in radians and rotateTowards takes degrees: speed 2 over a 0.02 s frame gives 0.04
    // rad, about 2.3 degrees.
    const float maxDegrees = speed * world().time().deltaTime * math::kRad2Deg;
    eye.setRotation(math::rotateTowards(eye.rotation(), math::lookRotation(to), maxDegrees));
}

void playerCaught::commonSteps(Blood blood, bool fall) {
    footstepScriptHolder->stopwalk();
    player->forwardSpeed = player->backwardSpeed = player->sidestepSpeed = 0;
    if (playerInBeartrap* screens = gameController->getComponent<playerInBeartrap>()) {
        if (blood == Blood::Hit) screens->playerHit();
        if (blood == Blood::Stuck) screens->playerStuck();
    }
    // Only a fall or an explosion stands the player up from the crawl, and those two leave the
    // coffin and car buttons as they are.
    if (fall) playerHukaKnapp->standUp();
    for (Ref<GameObject>* control : {&joystick, &swipe, &duckaKnapp, &optionButton})
        (*control)->setActive(false);
    if (playerStopscript) playerStopscript->setEnabled(false);
    if (trapButton) trapButton->setActive(false);
    if (removeBar) removeBar->fillAmount = 0;
    if (trapBar) trapBar->setActive(false);
    for (Ref<GameObject>* bed : {&bedButton1, &bedButton2, &bedButton3})
        (*bed)->setActive(false);
    if (!fall)
        for (Ref<GameObject>* hide : {&CoffinButton1, &CoffinButton2, &CarButton})
            if (*hide) (*hide)->setActive(false);
    dooropener->playerTaken = true;
    seeHolder->playerTaken = true;
    // What the player carried falls where they were taken.
    inventory_->CheckInventory();
}

// The speed is set to 1 each time because EndDay rewinds "PlayerDie" at -50; on a shared Animation
// the next death would otherwise run backwards.
void playerCaught::playDie() {
    MainCam->crossFade(kDieClip);
    (*MainCam)[kDieClip].speed = 1;
}

void playerCaught::handOver() {
    // Cleared before the routine ends: once sequence_ is done, a flag still up would start a
    // second death on the next frame. EndDay runs on the endDay component because it deactivates
    // the player object partway through.
    wendraTakePlayer = spiderBitePlayer = explodingPlayer = false;
    if (endDay* end = gameController->getComponent<endDay>()) end->startRoutine(end->EndDay());
}

Routine playerCaught::faceWendra() {
    turnEyeTo(*wendraEye);
    commonSteps(Blood::Hit, false);
    // Stays true until EndDay clears it after its waits of 2 + 2 + 3 = 7 s, so a repeated grab in
    // that time makes no second sound.
    if (!soundPlaying) {
        soundPlaying = true;
        if (world().settings().getInt(keys::NightMareOnOff) == 1)
            soundHolder->playerCaughtNightmare();
        else
            soundHolder->playerCaught();
    }
    const EnemyAIWendra* ai = brain();
    // The last capture takes 0.8 + 0.2 = 1 s and plays the die clip, with the view first reopened
    // from its narrowing; other grabs hand over after 0.2 s.
    if (ai && ai->playerCaughtLastTime) {
        co_await waitSeconds(kHeldBeforeDie);
        if (playerStop)
            if (Camera* camera = playerStop->getComponent<Camera>()) camera->fieldOfView = kOpenFOV;
        playDie();
        co_await waitSeconds(kHeld);
    } else {
        co_await waitSeconds(kHeld);
    }
    handOver();
}

Routine playerCaught::faceSpider() {
    turnEyeTo(*spiderPos);
    commonSteps(Blood::None, false);
    // Marks the sound as dealt with without playing one, so faceWendra stays silent until EndDay
    // resets it.
    soundPlaying = true;
    const EnemyAIWendra* ai = brain();
    if (ai && ai->playerCaughtLastTime) playDie();
    co_await waitSeconds(kHeld);
    handOver();
}

Routine playerCaught::fallingDead() {
    commonSteps(Blood::Stuck, true);
    playDie();
    const EnemyAIWendra* ai = brain();
    if (ai && ai->ragdollSpawn)
        if (wendraRestart* restart = gameController->getComponent<wendraRestart>())
            restart->playerFallDead = true;
    co_await waitSeconds(kHeld);
    handOver();
}

// Not a coroutine itself: it returns fallingDead's routine, so an explosion gets the same stuck
// screen, stand-up and die clip as a fall.
Routine playerCaught::playerExplode() {
    return fallingDead();
}

} // namespace wendra
