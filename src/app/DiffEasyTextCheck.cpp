/*
 * Reads the stored difficulty every frame, shows the one text that matches and locks or frees the
 * two toggles to suit.
 */
#include "app/DiffEasyTextCheck.h"

#include "app/SettingsKeys.h"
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
    // The first state comes from the fogOnExtreme flag; from then on update goes by DiffData.
    forceOptions(world().settings().getInt(keys::fogOnExtreme) == 1);
}

void DiffEasyTextCheck::update(float) {
    int difficulty = world().settings().getInt(keys::DiffData);
    // Relies on Normal being the lowest value and Practice the highest. Outside that range, texts
    // and toggles stay as they are.
    if (difficulty < app::Normal || difficulty > app::Practice) return;
    diffNormalText->setActive(difficulty == app::Normal);
    diffEasyText->setActive(difficulty == app::Easy);
    diffHardText->setActive(difficulty == app::Hard);
    diffExtremeText->setActive(difficulty == app::Extreme);
    diffPractiseText->setActive(difficulty == app::Practice);
    forceOptions(difficulty == app::Extreme);
}

// Forced options are on and cannot be switched; otherwise they are left as they are, free to
// change.
void DiffEasyTextCheck::forceOptions(bool forced) {
    for (Ref<Toggle>* t : {&darkerToggle, &extraLockToggle}) {
        // Set without notifying, so the toggles' handlers do not run and store the forced state as
        // the player's choice.
        if (forced) (*t)->setIsOnWithoutNotify(true);
        (*t)->interactable = !forced;
    }
}

} // namespace wendra
