/*
 * Exposes TaskOnClick as an op, which forwards the press to the InventoryController; the component
 * changes no state of its own.
 */
#include "house/placePlankaHole.h"

#include "house/InventoryController.h"
#include "platform/core/Registry.h"

namespace wendra {

WENDRA_REGISTER_COMPONENT(placePlankaHole);

void placePlankaHole::describe(Fields& f) {
    WENDRA_FIELDS(f, gameController, btn1);
    WENDRA_OPS(f, TaskOnClick);
}

void placePlankaHole::TaskOnClick() {
    gameController->placePlankaHole();
}

} // namespace wendra
