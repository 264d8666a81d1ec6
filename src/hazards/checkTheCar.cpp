#include "hazards/checkTheCar.h"

#include "platform/core/Registry.h"

namespace wendra {

WENDRA_REGISTER_COMPONENT(checkTheCar);

void checkTheCar::describe(Fields& f) {
    WENDRA_FIELDS(f, wendra, batteryOK, topplockOK, sparkplugOK, fuelOK, playerHaveCarKey, topplocksskruvar,
                  forwardOK, reverseOK, engineOn, textTimerOnOff, textTimer, carMoving, needCarKeyText);
    // Not in the house until the car can be driven.
    WENDRA_OPTIONAL_FIELDS(f, startButton, forwardButton, reverseButton, engineStartSound, engineOnSound,
                           outOffCarButton, canNotStartCarText);
}

} // namespace wendra
