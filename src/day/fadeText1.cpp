/*
 * Waits kHeld seconds after the start, then hands the text to the shared alpha fade, from 1 to 0
 * at fadeTextSpeed.
 */
#include "day/fadeText1.h"

#include "day/AlphaFade.h"
#include "platform/core/Registry.h"

namespace wendra {

WENDRA_REGISTER_COMPONENT(fadeText1);

void fadeText1::describe(Fields& f) {
    WENDRA_FIELDS(f, text, fadeTextSpeed);
}

void fadeText1::start() {
    startRoutine(fadeAway());
}

Routine fadeText1::fadeAway() {
    co_await waitSeconds(kHeld);
    co_await day::fadeAlpha(*this, text, fadeTextSpeed, "fadeTextSpeed", 1, 0);
}

} // namespace wendra
