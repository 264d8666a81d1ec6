/*
 * Polls the touches each frame and turns them into a press and a release. The press is latched in
 * buttonPressed, and the menus are swapped on the first frame with no touches left.
 */
#include "app/ClickOptionButton.h"

#include "platform/core/Registry.h"
#include "platform/core/World.h"
#include "platform/input/Input.h"
#include "platform/ui/ScreenTexture.h"

namespace wendra {

WENDRA_REGISTER_COMPONENT(ClickOptionButton);

void ClickOptionButton::describe(Fields& f) {
    WENDRA_FIELDS(f, ljudHolder, OptionsMenu, MenuButtons, buttonPressed, buttonsounds);
}

void ClickOptionButton::update(float) {
    const Input& input = world().input();
    auto* element = gameObject().getComponent<ScreenTexture>();
    if (!element) {
        world().reportFault(objectPath(&gameObject()) +
                            ".ClickOptionButton needs a ScreenTexture to be touched");
        return;
    }
    // Only the first touch is tested. Once latched, sliding off the button does not cancel the
    // press.
    if (input.touchCount() > 0 && element->hitTest(input.touch(0).position)) {
        buttonPressed = true;
        transform().setLocalPosition(kPressed);
        if (!buttonsounds) {
            buttonsounds = true;
            ljudHolder->clickButton();
        }
    }
    // Waits for all fingers to lift, not just the one that pressed. The button returns to rest (x
    // from -0.25 to -0.28) before the menu is hidden.
    if (input.touchCount() == 0 && buttonPressed) {
        transform().setLocalPosition(kAtRest);
        buttonPressed = false;
        OptionsMenu->setActive(true);
        MenuButtons->setActive(false);
    }
}

} // namespace wendra
