/*
 * Waits titleSeconds, 6 unless the field is set otherwise, in a routine begun by start, then loads
 * the scene "Menu"; no input is read here to shorten it.
 */
#include "day/EscapeTitle.h"

#include "platform/core/Registry.h"
#include "platform/core/Scene.h"
#include "platform/core/World.h"

namespace wendra {

WENDRA_REGISTER_COMPONENT(EscapeTitle);

void EscapeTitle::describe(Fields& f) {
    WENDRA_FIELDS(f, titleSeconds);
    f.range(titleSeconds, FieldRange::atLeast(0, 600));
    WENDRA_ROUTINES(f, backToMenu);
}

void EscapeTitle::start() {
    startRoutine(backToMenu());
}

Routine EscapeTitle::backToMenu() {
    co_await waitSeconds(titleSeconds);
    world().scenes().loadScene("Menu");
}

} // namespace wendra
