/*
 * Works as FogOnOff does, but for the twoLocksOnOff key: mirror at start and every frame, store on
 * change.
 */
#include "app/LocksOnOff.h"

#include "app/ForcedOption.h"
#include "game/Listeners.h"
#include "game/SettingsKeys.h"
#include "platform/core/Registry.h"

namespace wendra {

WENDRA_REGISTER_COMPONENT(LocksOnOff);

void LocksOnOff::describe(Fields& f) {
    WENDRA_FIELDS(f, twoLocksOnOff, m_Toggle);
}

void LocksOnOff::start() {
    app::mirrorForcedOption(world(), *m_Toggle, keys::twoLocksOnOff);
    game::listenToToggle(m_Toggle, *this, &LocksOnOff::ToggleValueChanged);
}

void LocksOnOff::update(float) {
    // Repeated each frame so that a change to the key or to fogOnExtreme made elsewhere shows up
    // in the toggle.
    app::mirrorForcedOption(world(), *m_Toggle, keys::twoLocksOnOff);
}

void LocksOnOff::ToggleValueChanged(bool on) {
    app::forcedOptionChanged(world(), *m_Toggle, keys::twoLocksOnOff, on);
}

} // namespace wendra
