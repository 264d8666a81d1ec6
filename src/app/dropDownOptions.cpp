/*
 * Shows the stored difficulty in the dropdown at start, and on a change writes the new choice to
 * the settings. Both ways go through the app:: mapping, so entry order and stored numbers need not
 * match.
 */
#include "app/dropDownOptions.h"

#include "app/SettingsKeys.h"
#include "platform/core/Registry.h"
#include "platform/core/World.h"
#include "platform/settings/SettingsStore.h"

namespace wendra {

WENDRA_REGISTER_COMPONENT(dropDownOptions);

void dropDownOptions::describe(Fields& f) {
    WENDRA_FIELDS(f, easyModeOn, normalModeOn, hardModeOn, extremeModeOn, practiseModeOn, dropdownOptions);
    WENDRA_OPS(f, diffOptions);
}

void dropDownOptions::start() {
    // The panel is where a game begins, so it never opens on a frozen clock.
    world().time().timeScale = 1;
    // Set without notifying, because the change event is bound to diffOptions(), which would write
    // the settings again. A value with no entry leaves the dropdown alone.
    if (auto entry = app::entryOfDifficulty(world().settings().getInt(keys::DiffData)))
        dropdownOptions->setValueWithoutNotify(*entry);
}

void dropDownOptions::diffOptions() {
    auto difficulty = app::difficultyOfEntry(dropdownOptions->value());
    if (!difficulty) return;
    easyModeOn = *difficulty == app::Easy;
    normalModeOn = *difficulty == app::Normal;
    hardModeOn = *difficulty == app::Hard;
    extremeModeOn = *difficulty == app::Extreme;
    practiseModeOn = *difficulty == app::Practice;
    SettingsStore& store = world().settings();
    store.setInt(keys::DiffData, *difficulty);
    // The other three difficulties leave this key as it is: Extreme followed by Hard keeps 1, and
    // Practice brings it to 0.
    if (*difficulty == app::Extreme) store.setInt(keys::fogOnExtreme, 1);
    if (*difficulty == app::Practice) store.setInt(keys::fogOnExtreme, 0);
}

} // namespace wendra
