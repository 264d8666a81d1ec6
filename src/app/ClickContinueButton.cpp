/*
 * Hooks btn1 to TaskOnClick in start; the first click requests the scene, then shows the loading
 * screen, clicks and hides the button.
 */
#include "app/ClickContinueButton.h"

#include "game/Listeners.h"
#include "platform/core/Registry.h"
#include "platform/core/Scene.h"

namespace wendra {

WENDRA_REGISTER_COMPONENT(ClickContinueButton);

void ClickContinueButton::describe(Fields& f) {
    WENDRA_FIELDS(f, LoadingScreen, ljudHolder, button, buttonPressed, btn1);
    WENDRA_OPS(f, TaskOnClick);
}

void ClickContinueButton::start() {
    game::listenToClicks(btn1, *this, &ClickContinueButton::TaskOnClick);
}

void ClickContinueButton::TaskOnClick() {
    if (buttonPressed) return;
    buttonPressed = true;
    // The lines below still use this scene's objects, so they rely on those objects outliving this
    // call.
    world().scenes().loadScene("Scene");
    LoadingScreen->setActive(true);
    ljudHolder->clickButton();
    button->setActive(false);
}

} // namespace wendra
