/*
 * Opens the option menu and leaves a record in hiddenByMenu, which closeOptionMenuIG reads to
 * restore the controls.
 */
#include "app/clickOptionButtonIG.h"

#include "platform/core/Registry.h"
#include "platform/core/World.h"

namespace wendra {

WENDRA_REGISTER_COMPONENT(clickOptionButtonIG);

void clickOptionButtonIG::describe(Fields& f) {
    WENDRA_FIELDS(f, optionMenu, optionButton, joystick, crouchButton, bedButtons, soundHolder, carControls,
                  diffButtons, btn1, hiddenByMenu);
    WENDRA_OPS(f, TaskOnClick);
}

void clickOptionButtonIG::TaskOnClick() {
    world().time().timeScale = 0;
    optionMenu->setActive(true);
    // Emptied first, so the list describes this opening alone.
    hiddenByMenu.clear();
    for (Ref<GameObject>* control :
         {&optionButton, &joystick, &crouchButton, &bedButtons, &carControls, &diffButtons}) {
        // The state has to be read before setActive(false), after which every control would look
        // as if it had been off already.
        if ((*control)->activeSelf()) hiddenByMenu.push_back(*control);
        (*control)->setActive(false);
    }
    soundHolder->buttonClick();
}

} // namespace wendra
