/*
 * Copies a stored key into a toggle and a toggle's change back into the key.
 */
#include "app/ForcedOption.h"

#include "game/SettingsKeys.h"
#include "platform/settings/SettingsStore.h"

namespace wendra::app {

namespace {
bool forcedByExtreme(World& world) {
    return world.settings().getInt(keys::fogOnExtreme) != 0;
}
} // namespace

void mirrorForcedOption(World& world, Toggle& toggle, std::string_view key) {
    int stored = world.settings().getInt(key);
    // With 0 stored under Extreme the toggle is left alone, so a forced "on" stays. Once
    // fogOnExtreme is 0 again, the next mirroring switches it off.
    if (stored == 0 && !forcedByExtreme(world)) toggle.setIsOnWithoutNotify(false);
    if (stored == 1) toggle.setIsOnWithoutNotify(true);
}

void forcedOptionChanged(World& world, Toggle& toggle, std::string_view key, bool on) {
    toggle.setIsOnWithoutNotify(on);
    if (!on)
        world.settings().setInt(key, 0);
    else if (!forcedByExtreme(world))
        world.settings().setInt(key, 1);
}

} // namespace wendra::app
