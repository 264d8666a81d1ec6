/*
 * Carries the stored music choice into the toggle at start, then turns each later change into a
 * stored value and a play or stop.
 */
#include "app/ClickOnOffMusic.h"

#include "game/Listeners.h"
#include "game/SettingsKeys.h"
#include "platform/core/Registry.h"
#include "platform/settings/SettingsStore.h"

namespace wendra {

WENDRA_REGISTER_COMPONENT(ClickOnOffMusic);

void ClickOnOffMusic::describe(Fields& f) {
    WENDRA_FIELDS(f, m_Toggle, musicHolder);
}

void ClickOnOffMusic::start() {
    int stored = world().settings().getInt(keys::musikOnOff);
    // Set quietly and before listening, so restoring the choice does not run ToggleValueChanged; a
    // value other than 0 or 1 leaves the toggle as the scene has it.
    if (stored == 0 || stored == 1) m_Toggle->setIsOnWithoutNotify(stored == 0);
    game::listenToToggle(m_Toggle, *this, &ClickOnOffMusic::ToggleValueChanged);
}

void ClickOnOffMusic::ToggleValueChanged(bool on) {
    world().settings().setInt(keys::musikOnOff, on ? 0 : 1);
    if (on)
        musicHolder->play();
    else
        musicHolder->stop();
}

} // namespace wendra
