/*
 * Polls each frame for touches that ended on its own texture, and for each one plays the click,
 * hides the help menu, resets the play button's fade flags and shows that button.
 */
#include "app/PressCloseButton.h"

#include "app/Wiring.h"
#include "app/fadeText.h"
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
    app::playTouchMenuClick(ljudHolder, *this);
    HelpMenu->setActive(false);
    // A playButton without fadeText is reported and only misses the fade reset; it is still shown
    // below.
    if (auto* play = app::componentOn<fadeText>(playButton, *this, "playButton")) {
        // Both flags are set before the object is activated, so the fade script already holds them
        // when it comes on.
        play->buttonReady = false;
        play->scriptReady = true;
    }
    playButton->setActive(true);
}

} // namespace wendra
