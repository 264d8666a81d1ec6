#include "day/playerCaught.h"

#include "audio/soundEffects.h"
#include "house/PickUp.h"
#include "house/openDoors.h"
#include "platform/core/Registry.h"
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
}

} // namespace wendra
