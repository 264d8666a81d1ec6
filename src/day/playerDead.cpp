#include "day/playerDead.h"

#include "platform/core/Registry.h"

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
}

} // namespace wendra
