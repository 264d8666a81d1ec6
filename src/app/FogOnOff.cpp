/*
 * Ties m_Toggle to the fogOnOff key through the ForcedOption helpers: the key is mirrored into the
 * toggle at start and every frame, and changes go back to the key.
 */
#include "app/FogOnOff.h"

#include "app/ForcedOption.h"
#include "game/Listeners.h"
#include "game/SettingsKeys.h"
#include "platform/core/Registry.h"

namespace wendra {

WENDRA_REGISTER_COMPONENT(FogOnOff);

void FogOnOff::describe(Fields& f) {
    WENDRA_FIELDS(f, fogOnOff, m_Toggle);
}

void FogOnOff::start() {
    // Mirrored before listening, so the toggle already shows the stored choice when the handler is
    // attached.
    app::mirrorForcedOption(world(), *m_Toggle, keys::fogOnOff);
    game::listenToToggle(m_Toggle, *this, &FogOnOff::ToggleValueChanged);
}

void FogOnOff::update(float) {
    app::mirrorForcedOption(world(), *m_Toggle, keys::fogOnOff);
}

void FogOnOff::ToggleValueChanged(bool on) {
    app::forcedOptionChanged(world(), *m_Toggle, keys::fogOnOff, on);
}

} // namespace wendra
