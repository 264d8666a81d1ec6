/*
 * Polls for lifted fingers, then clicks and quits.
 */
#include "app/QuitApp.h"

#include "app/TouchArea.h"
#include "platform/core/Registry.h"
#include "platform/core/World.h"
#include "platform/system/Application.h"

namespace wendra {

WENDRA_REGISTER_COMPONENT(QuitApp);

void QuitApp::describe(Fields& f) {
    WENDRA_FIELDS(f, ljudHolder);
}

void QuitApp::update(float) {
    // The count is taken once per frame, so two fingers lifting together run pressed twice.
    for (int n = app::touchesEndedOnOwnTexture(*this); n > 0; --n)
        pressed();
}

void QuitApp::pressed() {
    ljudHolder->buttonClick();
    world().app().quit();
}

} // namespace wendra
