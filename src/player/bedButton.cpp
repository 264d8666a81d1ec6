#include "player/bedButton.h"

#include "audio/soundEffects.h"
#include "enemy/EnemyAIWendra.h"
#include "platform/core/Registry.h"

namespace wendra {

WENDRA_REGISTER_COMPONENT(bedButton);

void bedButton::describe(Fields& f) {
    WENDRA_FIELDS(f, PlayerHiding, hideTexture, UnhideTexture);
    // Not in the house until the hiding places are built.
    WENDRA_OPTIONAL_FIELDS(f, player, wendra, underBed, underBedCam, playerPosition, joystick, crouchButton,
                           dropButtonHolder, shootButtonHolder, shootGunButtonHolder, sprayButtonHolder,
                           pickupButton, openDoorButton, mittenRing, soundHolder, spraySoundholder,
                           sprayParticle, sprayButton, button, btn1);
}

} // namespace wendra
