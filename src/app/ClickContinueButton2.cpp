/*
 * Hooks btn1 to TaskOnClick in start; the click swaps the panel for the loading screen but does
 * not request the scene itself.
 */
#include "app/ClickContinueButton2.h"

#include "game/Listeners.h"
#include "platform/core/Registry.h"

namespace wendra {

WENDRA_REGISTER_COMPONENT(ClickContinueButton2);

void ClickContinueButton2::describe(Fields& f) {
    WENDRA_FIELDS(f, LoadingScreen, allButtons, optionBackground, ljudHolder, buttonPressed, btn1);
    WENDRA_OPS(f, TaskOnClick);
}

void ClickContinueButton2::start() {
    game::listenToClicks(btn1, *this, &ClickContinueButton2::TaskOnClick);
}

void ClickContinueButton2::TaskOnClick() {
    if (buttonPressed) return;
    // Nothing in this class clears the flag, so later clicks stop at the check above.
    buttonPressed = true;
    LoadingScreen->setActive(true);
    allButtons->setActive(false);
    optionBackground->setActive(false);
    ljudHolder->clickButton();
}

} // namespace wendra
