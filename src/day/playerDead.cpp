#include "day/playerDead.h"

#include "app/FetchAds.h"
#include "platform/core/Registry.h"
#include "platform/core/World.h"

namespace wendra {

WENDRA_REGISTER_COMPONENT(playerDead);

void playerDead::describe(Fields& f) {
    WENDRA_FIELDS(f, blackScreenTexture, fadeBlackSpeed, player, wendra, gameController, musicHolder,
                  musicHolderNM, BGnoiceHolder, playerInBed, endSceneRunning, endSceneRunning2,
                  endSceneRunning3);
    // Not in the house until the game over's staging is built: its cameras, its sets, its
    // sounds and its texts.
    WENDRA_OPTIONAL_FIELDS(f, cam1, cam2, endScene2, PlayerendScene3, wendraOverPlayer, wendraOverPlayerAnim,
                           WendraEndPos, cellarDoor, bloodscreenEnd, gameOverText, gameOverTexture,
                           soundHolder, carEngineSound, carEngineStart, carCrashSound, carReverseSound,
                           carForwardSound, wendraLaughSound, giljoAnimHolder, giljoSoundHolder,
                           wendraAnimHolder, GameOverScene4);
    // Not in the house until the car is built.
    WENDRA_OPTIONAL_FIELDS(f, wendraInCar, Motorhuv, Car, carSensors, carBumper, CarStartPos);
    WENDRA_ROUTINES(f, startEndScene, startEndScene2, startEndScene3, gameOverNoWendra);
    WENDRA_OPS(f, startEndScene4);
}

namespace {
constexpr float kBlackOut = 0.5f; // s the stand-in takes to black the screen
} // namespace

void playerDead::clearRagdoll() {
    if (GameObject* ragdoll = world().find("WendraRagdoll(Clone)")) world().destroy(*ragdoll);
}

void playerDead::silenceMusic() {
    musicHolder->setActive(false);
    musicHolderNM->setActive(false);
}

Routine playerDead::gameOverText_() {
    if (gameOverText) gameOverText->setActive(true);
    co_await waitSeconds(kTextHeld);
    // The fade takes 2.2 s of the 3 s waited next, so the picture has been gone for 0.8 s when the
    // menu is called.
    if (gameOverTexture) gameOverTexture->crossFadeAlpha(0, kTextFade);
    co_await waitSeconds(kAfterTextFade);
    if (FetchAds* ads = gameController->getComponent<FetchAds>()) ads->toMainMenu();
}

// The flag is held by reference across the waits, so it must outlive the routine: pass a field,
// not a local. It is raised here and not lowered again.
Routine playerDead::standIn(bool& running) {
    clearRagdoll();
    running = true;
    playerInBed->setActive(false);
    silenceMusic();
    blackScreenTexture->crossFadeAlpha(1, kBlackOut);
    // Waits exactly as long as the fade, so the text appears on full black.
    co_await waitSeconds(kBlackOut);
    co_await gameOverText_();
}

Routine playerDead::startEndScene() {
    return standIn(endSceneRunning);
}

Routine playerDead::startEndScene2() {
    return standIn(endSceneRunning2);
}

Routine playerDead::startEndScene3() {
    return standIn(endSceneRunning3);
}

void playerDead::startEndScene4() {
    // Unlike the other three, this starts its routine itself, so the caller simply calls it and
    // has nothing to start or await.
    startRoutine(standIn(endScene4Running_));
}

Routine playerDead::gameOverNoWendra() {
    co_await gameOverText_();
}

} // namespace wendra
