/*
 * Connects btn1 to TaskOnClick() at the start; a click first goes to ljudHolder's clickButton()
 * and then asks the application to quit.
 */
#include "app/clickQuitButton.h"

#include "game/Listeners.h"
#include "platform/core/Registry.h"
#include "platform/system/Application.h"

namespace wendra {

WENDRA_REGISTER_COMPONENT(clickQuitButton);

void clickQuitButton::describe(Fields& f) {
    WENDRA_FIELDS(f, ljudHolder, buttonPressed, buttonsounds, btn1);
    WENDRA_OPS(f, TaskOnClick);
}

void clickQuitButton::start() {
    game::listenToClicks(btn1, *this, &clickQuitButton::TaskOnClick);
}

void clickQuitButton::TaskOnClick() {
    ljudHolder->clickButton();
    world().app().quit();
}

} // namespace wendra
