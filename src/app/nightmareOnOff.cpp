/*
 * Keeps a toggle, a warning text and one stored number in agreement: ToggleValueChanged() writes
 * the choice, and update() redraws both from the store.
 */
#include "app/nightmareOnOff.h"

#include "game/Listeners.h"
#include "game/SettingsKeys.h"
#include "platform/core/Registry.h"
#include "platform/settings/SettingsStore.h"

namespace wendra {

WENDRA_REGISTER_COMPONENT(nightmareOnOff);

void nightmareOnOff::describe(Fields& f) {
    WENDRA_FIELDS(f, NightmareOnOff, extraScaryText, m_Toggle);
}

void nightmareOnOff::start() {
    // At the start only the two meaningful values show; a damaged one is left alone.
    int stored = world().settings().getInt(keys::NightMareOnOff);
    if (stored == 0 || stored == 1) {
        m_Toggle->setIsOnWithoutNotify(stored == 1);
        extraScaryText->setActive(stored == 1);
    }
    game::listenToToggle(m_Toggle, *this, &nightmareOnOff::ToggleValueChanged);
}

void nightmareOnOff::update(float) {
    bool on = world().settings().getInt(keys::NightMareOnOff) != 0;
    // Set silently, since a notifying setter would call ToggleValueChanged() and write the store
    // again.
    m_Toggle->setIsOnWithoutNotify(on);
    extraScaryText->setActive(on);
}

void nightmareOnOff::ToggleValueChanged(bool on) {
    m_Toggle->setIsOnWithoutNotify(on);
    world().settings().setInt(keys::NightMareOnOff, on ? 1 : 0);
    extraScaryText->setActive(on);
    // This class does not set it back to false, so it tells that nightmare was switched on, not
    // that it still is.
    if (on) NightmareOnOff = true;
}

} // namespace wendra
