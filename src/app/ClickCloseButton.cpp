/*
 * Polls every frame for touches ended on its own texture, and each one closes the options panel,
 * brings back the menu buttons and plays the click.
 */
#include "app/ClickCloseButton.h"

#include "app/TouchArea.h"
#include "platform/core/GameObject.h"
#include "platform/core/Registry.h"

namespace wendra {

WENDRA_REGISTER_COMPONENT(ClickCloseButton);

void ClickCloseButton::describe(Fields& f) {
    WENDRA_FIELDS(f, OptionsMenu, MenuButtons, ljudHolder);
}

void ClickCloseButton::update(float) {
    for (int n = app::touchesEndedOnOwnTexture(*this); n > 0; --n)
        pressed();
}

void ClickCloseButton::pressed() {
    OptionsMenu->setActive(false);
    MenuButtons->setActive(true);
    ljudHolder->clickButton();
}

} // namespace wendra
