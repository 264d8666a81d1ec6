#include "enemy/wendraRestart.h"

#include "enemy/EnemyAIWendra.h"
#include "platform/core/Registry.h"

namespace wendra {

WENDRA_REGISTER_COMPONENT(wendraRestart);

void wendraRestart::describe(Fields& f) {
    WENDRA_FIELDS(f, Wendra, WendraBody);
    // Not in the house until the pepper spray can blind her.
    WENDRA_OPTIONAL_FIELDS(f, WendraEyeLock);
    WENDRA_FIELDS(f, WendraStartPos1, WendraStartPos2, WendraStartPos3, WendraStartPos4, timerCount,
                  startTimer, startTimer2, RandomNR, playerFallDead);
}

} // namespace wendra
