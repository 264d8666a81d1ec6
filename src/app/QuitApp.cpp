/*
 * Counts the touches that ended on its own texture each frame and, for each, plays the click and
 * asks the application to quit.
 */
#include "app/QuitApp.h"

#include "app/Wiring.h"
#include "platform/core/Registry.h"
#include "platform/system/Application.h"

namespace wendra {

WENDRA_REGISTER_COMPONENT(QuitApp);

void QuitApp::describe(Fields& f) {
    WENDRA_FIELDS(f, ljudHolder);
}

void QuitApp::update(float) {
    for (int n = app::touchesEndedOnOwnTexture(*this); n > 0; --n)
        pressed();
}

void QuitApp::pressed() {
    // A missing soundEffectsMenu is only reported, so the quit still goes ahead.
    app::playTouchMenuClick(ljudHolder, *this);
    world().app().quit();
}

} // namespace wendra
