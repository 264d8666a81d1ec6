#pragma once
// The house's one-off sounds, one operation each: callers find this player on its scene object
// and ask for a sound by name. Each plays once at full volume where this object stands when
// asked, on a source of its own, so overlapping calls overlap and nothing playing is cut.
#include "platform/core/Assets.h"
#include "platform/core/Component.h"

namespace wendra {

class soundEffects : public Component {
    WENDRA_COMPONENT(soundEffects)
public:
    void describe(Fields& f) override;

    AudioClipRef PCaught, PCaughtNightmare, exitDoorOpen, playerHit, hukaSig, stand, bedNer, bedUpp, manakin,
        crossbowShoot, crossbowLoad, inCoffin, OutCoffin, landSound, landBRSound, fallFloor, placeTavelbit,
        gunShot, inCar, outCar, shotgunLoad, shotgunEmpty, pickUpLoaded, remoteSound;

    void playerCaught() { play(PCaught); }
    void playerCaughtNightmare() {
        play(PCaught);
        play(PCaughtNightmare);
    }
    void openExitDoor() { play(exitDoorOpen); }
    void playerGetHit() { play(playerHit); }
    void hukarSig() { play(hukaSig); }
    void standUp() { play(stand); }
    void underBed() { play(bedNer); }
    void fromBed() { play(bedUpp); }
    void manakinLook() { play(manakin); }
    void CrossbowShoot() { play(crossbowShoot); }
    void CrossbowLoad() { play(crossbowLoad); }
    void CoffinIn() { play(inCoffin); }
    void CoffinUt() { play(OutCoffin); }
    void playerLandSound() { play(landSound); }
    void playerLandBRSound() { play(landBRSound); }
    void playerFallFloor() { play(fallFloor); }
    void tavelbitPlace() { play(placeTavelbit); }
    void GunShoot() { play(gunShot); }
    void CarIn() { play(inCar); }
    void CarOut() { play(outCar); }
    void loadShotgun() { play(shotgunLoad); }
    void emptyShotgun() { play(shotgunEmpty); }
    void loadedPickup() { play(pickUpLoaded); }
    void clickRemote() { play(remoteSound); }

private:
    void play(const AudioClipRef& clip);
};

} // namespace wendra
