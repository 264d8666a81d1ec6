/*
 * Polls for finger lifts on its own screen texture and leaves the help screen when one comes.
 */
#include "app/pressBackButtonHelpmenu.h"

#include "app/TouchArea.h"
#include "platform/core/GameObject.h"
#include "platform/core/Registry.h"

namespace wendra {

WENDRA_REGISTER_COMPONENT(pressBackButtonHelpmenu);

void pressBackButtonHelpmenu::describe(Fields& f) {
    WENDRA_FIELDS(f, HelpMenu, playButton, quitButton, helpButton, ljudHolder);
}

void pressBackButtonHelpmenu::update(float) {
    // Two lifts in one frame run pressed() twice; the second run finds the objects already
    // switched.
    for (int n = app::touchesEndedOnOwnTexture(*this); n > 0; --n)
        pressed();
}

void pressBackButtonHelpmenu::pressed() {
    ljudHolder->buttonClick();
    HelpMenu->setActive(false);
    playButton->setActive(true);
    quitButton->setActive(true);
    helpButton->setActive(true);
}

} // namespace wendra
