/*
 * Publishes the clips and operations to the scene, and gives the operations in the header one
 * shared way out: each hands its clip to play(), which sounds it through the world's audio.
 */
#include "audio/soundEffects.h"

#include "platform/audio/AudioSystem.h"
#include "platform/core/Registry.h"
#include "platform/core/World.h"

namespace wendra {

WENDRA_REGISTER_COMPONENT(soundEffects);

void soundEffects::describe(Fields& f) {
    WENDRA_FIELDS(f, PCaught, PCaughtNightmare, exitDoorOpen, playerHit, hukaSig, stand, bedNer, bedUpp,
                  manakin, crossbowShoot, crossbowLoad, inCoffin, OutCoffin, landSound, landBRSound,
                  fallFloor, placeTavelbit, gunShot, inCar, outCar, shotgunLoad, shotgunEmpty, pickUpLoaded,
                  remoteSound);
    // Operation and clip names can differ by a capital alone: CrossbowShoot plays crossbowShoot.
    WENDRA_OPS(f, playerCaught, playerCaughtNightmare, openExitDoor, playerGetHit, hukarSig, standUp,
               underBed, fromBed, manakinLook, CrossbowShoot, CrossbowLoad, CoffinIn, CoffinUt,
               playerLandSound, playerLandBRSound, playerFallFloor, tavelbitPlace, GunShoot, CarIn, CarOut,
               loadShotgun, emptyShotgun, loadedPickup, clickRemote);
}

// Reads the position at the call; playerCaughtNightmare comes through here twice, so its two clips
// start together.
void soundEffects::play(const AudioClipRef& clip) {
    world().audio().playClipAtPoint(clip, transform().position(), 1.0f);
}

} // namespace wendra
