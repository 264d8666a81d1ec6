/*
 * Polls for lifted fingers; each one clicks, hides the help screen and restarts the play button.
 */
#include "app/PressCloseButton.h"

#include "app/TouchArea.h"
#include "platform/core/GameObject.h"
#include "platform/core/Registry.h"

namespace wendra {

WENDRA_REGISTER_COMPONENT(PressCloseButton);

void PressCloseButton::describe(Fields& f) {
    WENDRA_FIELDS(f, HelpMenu, playButton, quitButton, helpButton, moreGamesButton, ljudHolder);
}

void PressCloseButton::update(float) {
    for (int n = app::touchesEndedOnOwnTexture(*this); n > 0; --n)
        pressed();
}

void PressCloseButton::pressed() {
    ljudHolder->buttonClick();
    HelpMenu->setActive(false);
    // Both flags are set before the object is activated, so fadeText already finds them when it
    // runs again.
    playButton->buttonReady = false;
    playButton->scriptReady = true;
    playButton->gameObject().setActive(true);
}

} // namespace wendra
