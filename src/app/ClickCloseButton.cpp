/*
 * Polls its own texture each frame and, for each ended touch, hides the options and shows the menu
 * buttons.
 */
#include "app/ClickCloseButton.h"

#include "app/Wiring.h"
#include "platform/core/Registry.h"

namespace wendra {

WENDRA_REGISTER_COMPONENT(ClickCloseButton);

void ClickCloseButton::describe(Fields& f) {
    WENDRA_FIELDS(f, OptionsMenu, MenuButtons, ljudHolder);
}

void ClickCloseButton::update(float) {
    // Repeated calls leave the same menu state; only the click repeats.
    for (int n = app::touchesEndedOnOwnTexture(*this); n > 0; --n)
        pressed();
}

void ClickCloseButton::pressed() {
    OptionsMenu->setActive(false);
    MenuButtons->setActive(true);
    app::playMenuClick(ljudHolder, *this);
}

} // namespace wendra
