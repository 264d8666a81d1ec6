/*
 * Connects btn1 to one handler that stores the look sensitivity, plays the click and has FetchAds
 * load the menu scene.
 */
#include "app/BackToMenu.h"

#include "app/FetchAds.h"
#include "app/SettingsKeys.h"
#include "app/Wiring.h"
#include "app/saveSensitivityData.h"
#include "platform/core/Registry.h"
#include "platform/settings/SettingsStore.h"

namespace wendra {

WENDRA_REGISTER_COMPONENT(BackToMenu);

void BackToMenu::describe(Fields& f) {
    WENDRA_FIELDS(f, savedValue, soundHolder, gameController, buttonClicked, btn1);
    WENDRA_OPS(f, TaskOnClick);
}

void BackToMenu::start() {
    app::listenToClicks(btn1, *this, &BackToMenu::TaskOnClick);
}

void BackToMenu::TaskOnClick() {
    // If the lookup gives null, the stored sensitivity stays as it was and the rest still runs.
    if (auto* sensitivity = app::componentOn<saveSensitivityData>(savedValue, *this, "savedValue"))
        world().settings().setInt(keys::slideData, app::storedSensitivity(sensitivity->sliderValue));
    app::playGameClick(soundHolder, *this);
    if (auto* ads = app::componentOn<FetchAds>(gameController, *this, "gameController")) ads->toMainMenu();
    // Cleared even when no FetchAds was found to leave through.
    world().settings().setInt(keys::teddyInPlace, 0);
}

} // namespace wendra
