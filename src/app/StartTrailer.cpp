/*
 * Start launches a coroutine that slows the clock, waits, restores the speed and then switches
 * cameras.
 */
#include "app/StartTrailer.h"

#include "platform/core/Registry.h"
#include "platform/core/World.h"

namespace wendra {

WENDRA_REGISTER_COMPONENT(StartTrailer);

void StartTrailer::describe(Fields& f) {
    WENDRA_FIELDS(f, Cam1, Cam2);
}

void StartTrailer::start() {
    startRoutine(shoot());
}

Routine StartTrailer::shoot() {
    world().time().timeScale = kSlowTimeScale;
    // The wait counts scaled time, so 5 seconds at 0.13 last about 38 real seconds.
    co_await waitSeconds(kSlowSeconds);
    world().time().timeScale = 1;
    // The second camera goes on before the first goes off, so there is no moment with neither
    // active.
    Cam2->setActive(true);
    Cam1->setActive(false);
}

} // namespace wendra
