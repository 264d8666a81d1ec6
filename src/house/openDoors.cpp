#include "house/openDoors.h"

#include "enemy/EnemyAIWendra.h"
#include "hazards/playerInBeartrap.h"
#include "platform/core/Registry.h"
#include "player/PlayerWindowController.h"
#include "player/playerCrawl.h"

namespace wendra {

WENDRA_REGISTER_COMPONENT(openDoors);

void openDoors::describe(Fields& f) {
    WENDRA_FIELDS(f, layerMask, wendra, gameController, openDoorButton, resetBTbutton, doorRay, openTheDoor,
                  playerTaken, removeBeartrap, footstepScriptHolder, player, joystick);
    WENDRA_FIELDS(f, doorLocked, microDoor, fingerFan, giljotinLjud, doorLockedLjud, secretDoorButton,
                  garagePortSound, bakluckaLocked, brokenCarDoor, switchOnOff, bastuBomNer, bokhyllaLjud,
                  crowAttack, burDoor, moveGaller);
    WENDRA_FIELDS(f, playSound, bloodScreenHolder, playerFanHurt, garageportLock, garageportAnimHolder,
                  needCarkeyText, textTimerOnOff, textTimer, canJumpOut, canJumpIn, camOutToIn, camInToOut,
                  winController, checkPcrouch, droppedNoiceObj, playerTrySteal);
    // Not in the house until the bear traps are built.
    WENDRA_OPTIONAL_FIELDS(f, removeBTButton);
    // Not in the house until the kitchen has its microwave.
    WENDRA_OPTIONAL_FIELDS(f, microSparks);
    // Not in the house until the car is built and the garage door has its hint.
    WENDRA_OPTIONAL_FIELDS(f, carSensorFront, garageportLockedText);
    // Not in the house until the guillotine, the secret door, the sauna, the bookshelf's lever
    // and the crow are built.
    WENDRA_OPTIONAL_FIELDS(f, giljotin, secretDoor, secretDoorTrigger, bastuSpak, bastuSteam, bastuBom,
                           bastuDoor, bastuDoorCarv, noiceObjectBastu, tavelspak, bokhylla, Crow);
}

} // namespace wendra
