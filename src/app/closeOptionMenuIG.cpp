/*
 * Reverses what clickOptionButtonIG did on opening, guided by the list that button kept. One click
 * restarts time, hides the menu, shows the listed controls, empties the list and stores the
 * sensitivity.
 */
#include "app/closeOptionMenuIG.h"

#include "game/Listeners.h"
#include "game/SettingsKeys.h"
#include "platform/core/Registry.h"
#include "platform/settings/SettingsStore.h"

#include <algorithm>

namespace wendra {

WENDRA_REGISTER_COMPONENT(closeOptionMenuIG);

void closeOptionMenuIG::describe(Fields& f) {
    WENDRA_FIELDS(f, gameController, optionMenu, optionButton, joystick, crouchButton, bedButtons, savedValue,
                  soundHolder, carControls, diffButtons, btn1);
    WENDRA_OPS(f, TaskOnClick);
}

void closeOptionMenuIG::start() {
    game::listenToClicks(btn1, *this, &closeOptionMenuIG::TaskOnClick);
}

void closeOptionMenuIG::TaskOnClick() {
    world().time().timeScale = 1;
    optionMenu->setActive(false);

    // Without the opening's record (a scene wired without it) every control comes back, so the
    // player is never left without a way to move.
    const clickOptionButtonIG* opener = optionButton.get();
    // If bedButtons was already off when the menu opened, it is not in the list and stays off.
    auto hidden = [&](const Ref<GameObject>& control) {
        if (!opener) return true;
        auto& list = opener->hiddenByMenu;
        return std::find(list.begin(), list.end(), control) != list.end();
    };
    GameObject& button = optionButton->gameObject();
    if (hidden(button.ref())) button.setActive(true);
    for (Ref<GameObject>* control : {&joystick, &bedButtons, &carControls, &diffButtons})
        if (hidden(*control)) (*control)->setActive(true);
    // Being listed is not enough here: while playerStuckTimer is set the crouch button stays off.
    if (hidden(crouchButton) && !gameController->playerStuckTimer) crouchButton->setActive(true);
    // Emptied only after the lookups above, which all read it.
    if (opener) optionButton->hiddenByMenu.clear();

    // The number comes from the holder that SensitivitySlider::update() fills, not from the slider
    // itself.
    world().settings().setInt(keys::slideData, game::storedSensitivity(savedValue->sliderValue));
    soundHolder->buttonClick();
}

} // namespace wendra
