/*
 * Runs the press for each touch that ended on this object's texture. The count is taken once,
 * before pressed() hides the buttons, so hiding them cannot change it.
 */
#include "app/pressHelpButton.h"

#include "app/Wiring.h"
#include "platform/core/Registry.h"

namespace wendra {

WENDRA_REGISTER_COMPONENT(pressHelpButton);

void pressHelpButton::describe(Fields& f) {
    WENDRA_FIELDS(f, HelpMenu, playButton, quitButton, helpButton, ljudHolder);
}

void pressHelpButton::update(float) {
    for (int n = app::touchesEndedOnOwnTexture(*this); n > 0; --n)
        pressed();
}

void pressHelpButton::pressed() {
    app::playTouchMenuClick(ljudHolder, *this);
    HelpMenu->setActive(true);
    playButton->setActive(false);
    quitButton->setActive(false);
    helpButton->setActive(false);
}

} // namespace wendra
