/*
 * Hands a click on the button to the inventory controller, calling CheckInventory() before
 * NoObjectText(); nothing about the carried item is kept or checked here.
 */
#include "house/dropObjects.h"

#include "game/Listeners.h"
#include "house/InventoryController.h"
#include "platform/core/Registry.h"

namespace wendra {

WENDRA_REGISTER_COMPONENT(dropObjects);

void dropObjects::describe(Fields& f) {
    WENDRA_FIELDS(f, gameController, btn1);
    WENDRA_OPS(f, TaskOnClick);
}

void dropObjects::awake() {
    game::listenToClicks(btn1, *this, &dropObjects::TaskOnClick);
}

void dropObjects::TaskOnClick() {
    gameController->CheckInventory();
    gameController->NoObjectText();
}

} // namespace wendra
