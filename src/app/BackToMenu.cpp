/*
 * Start ties btn1's click to TaskOnClick, which saves the slider's value before it asks the game
 * controller to leave for the main menu.
 */
#include "app/BackToMenu.h"

#include "game/Listeners.h"
#include "game/SettingsKeys.h"
#include "platform/core/Registry.h"
#include "platform/settings/SettingsStore.h"

namespace wendra {

WENDRA_REGISTER_COMPONENT(BackToMenu);

void BackToMenu::describe(Fields& f) {
    WENDRA_FIELDS(f, savedValue, soundHolder, gameController, buttonClicked, btn1);
    WENDRA_OPS(f, TaskOnClick);
}

void BackToMenu::start() {
    game::listenToClicks(btn1, *this, &BackToMenu::TaskOnClick);
}

void BackToMenu::TaskOnClick() {
    // The store takes a whole number here, so storedSensitivity converts the slider's value first.
    world().settings().setInt(keys::slideData, game::storedSensitivity(savedValue->sliderValue));
    soundHolder->buttonClick();
    gameController->toMainMenu();
    world().settings().setInt(keys::teddyInPlace, 0);
}

} // namespace wendra
