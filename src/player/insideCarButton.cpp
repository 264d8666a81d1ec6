#include "player/insideCarButton.h"

#include "audio/soundEffects.h"
#include "enemy/EnemyAIWendra.h"
#include "platform/core/Registry.h"

namespace wendra {

WENDRA_REGISTER_COMPONENT(insideCarButton);

void insideCarButton::describe(Fields& f) {
    WENDRA_FIELDS(f, PlayerHiding, hideTexture, UnhideTexture, lockRotXNer, lockRotXUpp);
    // Not in the house until the hiding places are built.
    WENDRA_OPTIONAL_FIELDS(
        f, player, wendra, inCoffin, underBedCam, playerPosition, joystick, crouchButton, dropButtonHolder,
        shootButtonHolder, shootGunButtonHolder, sprayButtonHolder, pickupButton, openDoorButton, mittenRing,
        soundHolder, spraySoundholder, sprayParticle, sprayButton, button, btn1, startButton, reverseButton,
        forwardButton, gameController, engineOffSound, engineOnSound, engineStartSound, objectsHolder);
}

} // namespace wendra
