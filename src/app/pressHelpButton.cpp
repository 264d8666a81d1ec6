/*
 * Polls once a frame for touches that ended on this object's texture and runs pressed() for each,
 * which swaps the menu's three buttons for the help screen. Two in one frame sound the click twice
 * but leave the same screen.
 */
#include "app/pressHelpButton.h"

#include "app/TouchArea.h"
#include "platform/core/GameObject.h"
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
    ljudHolder->buttonClick();
    HelpMenu->setActive(true);
    playButton->setActive(false);
    quitButton->setActive(false);
    helpButton->setActive(false);
}

} // namespace wendra
