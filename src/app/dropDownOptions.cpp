/*
 * Translates between dropdown entries and stored difficulty numbers, in both directions. start()
 * shows the stored choice; diffOptions() stores a new one and mirrors it in the mode flags.
 */
#include "app/dropDownOptions.h"

#include "game/SettingsKeys.h"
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
    // Set without notifying, so that showing the stored choice does not count as a new one. A
    // number with no entry leaves the dropdown as it was.
    if (auto entry = game::entryOfDifficulty(world().settings().getInt(keys::DiffData)))
        dropdownOptions->setValueWithoutNotify(*entry);
}

void dropDownOptions::diffOptions() {
    auto difficulty = game::difficultyOfEntry(dropdownOptions->value());
    if (!difficulty) return;
    easyModeOn = *difficulty == game::Easy;
    normalModeOn = *difficulty == game::Normal;
    hardModeOn = *difficulty == game::Hard;
    extremeModeOn = *difficulty == game::Extreme;
    practiseModeOn = *difficulty == game::Practice;
    SettingsStore& store = world().settings();
    store.setInt(keys::DiffData, *difficulty);
    // The other difficulties leave this setting alone, so a 1 written by Extreme survives a change
    // to Hard.
    if (*difficulty == game::Extreme) store.setInt(keys::fogOnExtreme, 1);
    if (*difficulty == game::Practice) store.setInt(keys::fogOnExtreme, 0);
}

} // namespace wendra
