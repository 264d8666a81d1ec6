/*
 * Shows exactly one of two menu panels when the scene starts: a stored answer of 0 opens the
 * consent panel, any other number the buttons.
 */
#include "app/StartTheApp.h"

#include "game/SettingsKeys.h"
#include "platform/core/Registry.h"
#include "platform/core/World.h"
#include "platform/settings/SettingsStore.h"

namespace wendra {

WENDRA_REGISTER_COMPONENT(StartTheApp);

void StartTheApp::describe(Fields& f) {
    WENDRA_FIELDS(f, GDPRmenu, menuButtons);
}

void StartTheApp::start() {
    bool answered = world().settings().getInt(keys::GDPRoption) != 0;
    GDPRmenu->setActive(!answered);
    menuButtons->setActive(answered);
}

} // namespace wendra
