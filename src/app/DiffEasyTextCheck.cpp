/*
 * Reads the stored difficulty every frame, shows the one matching text and passes the Extreme case
 * to forceOptions. At start the toggles are set from fogOnExtreme instead, which still holds if
 * the stored difficulty is out of range and update does nothing.
 */
#include "app/DiffEasyTextCheck.h"

#include "game/SettingsKeys.h"
#include "platform/core/Registry.h"
#include "platform/core/World.h"
#include "platform/settings/SettingsStore.h"

namespace wendra {

WENDRA_REGISTER_COMPONENT(DiffEasyTextCheck);

void DiffEasyTextCheck::describe(Fields& f) {
    WENDRA_FIELDS(f, diffEasyText, diffHardText, diffNormalText, diffExtremeText, diffPractiseText,
                  darkerToggle, extraLockToggle);
}

void DiffEasyTextCheck::start() {
    forceOptions(world().settings().getInt(keys::fogOnExtreme) == 1);
}

void DiffEasyTextCheck::update(float) {
    int difficulty = world().settings().getInt(keys::DiffData);
    // The comparison relies on Normal being the lowest value and Practice the highest. Any other
    // value leaves the texts and toggles untouched.
    if (difficulty < game::Normal || difficulty > game::Practice) return;
    diffNormalText->setActive(difficulty == game::Normal);
    diffEasyText->setActive(difficulty == game::Easy);
    diffHardText->setActive(difficulty == game::Hard);
    diffExtremeText->setActive(difficulty == game::Extreme);
    diffPractiseText->setActive(difficulty == game::Practice);
    forceOptions(difficulty == game::Extreme);
}

// Forced options are on and cannot be switched; otherwise they are left as they are, free to
// change.
void DiffEasyTextCheck::forceOptions(bool forced) {
    for (Ref<Toggle>* t : {&darkerToggle, &extraLockToggle}) {
        // Quiet, so forcing an option does not run the toggle's handlers and overwrite the
        // player's stored choice.
        if (forced) (*t)->setIsOnWithoutNotify(true);
        (*t)->interactable = !forced;
    }
}

} // namespace wendra
