/*
 * Undoes the opening of the in-game menu: the clock runs, the menu goes, and the controls return
 * according to the list kept by the clickOptionButtonIG on optionButton. After that the
 * sensitivity is stored and a click is played. start() has to run first, since it finds the
 * sensitivity holder and binds the button.
 */
#include "app/closeOptionMenuIG.h"

#include "app/SettingsKeys.h"
#include "app/Wiring.h"
#include "app/clickOptionButtonIG.h"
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
    sensitivity_ = app::componentOn<saveSensitivityData>(savedValue, *this, "savedValue");
    app::listenToClicks(btn1, *this, &closeOptionMenuIG::TaskOnClick);
}

void closeOptionMenuIG::TaskOnClick() {
    world().time().timeScale = 1;
    optionMenu->setActive(false);

    // Without the opening's record (a scene wired without it) every control comes back, so the
    // player is never left without a way to move.
    auto* opener = app::componentOn<clickOptionButtonIG>(optionButton, *this, "optionButton");
    auto hidden = [&](const Ref<GameObject>& control) {
        if (!opener) return true;
        auto& list = opener->hiddenByMenu;
        return std::find(list.begin(), list.end(), control) != list.end();
    };
    for (Ref<GameObject>* control : {&optionButton, &joystick, &bedButtons, &carControls, &diffButtons})
        if (hidden(*control)) (*control)->setActive(true);
    // Crouch stays out of the loop above because a frozen player must not get it back.
    // playerFrozen() is asked only if the menu hid the button.
    if (hidden(crouchButton) && !playerFrozen()) crouchButton->setActive(true);
    // Emptied after the last hidden() test, which reads this list; a second close without a new
    // opening then restores nothing.
    if (opener) opener->hiddenByMenu.clear();

    if (sensitivity_)
        world().settings().setInt(keys::slideData, app::storedSensitivity(sensitivity_->sliderValue));
    app::playGameClick(soundHolder, *this);
}

// The freeze lives with the player's controls; a game built without it never freezes.
bool closeOptionMenuIG::playerFrozen() {
    // A build without the type returns quietly here; one that has it but lacks it on the
    // controller gets a report below.
    if (!ComponentRegistry::instance().find("PlayerFreeze")) return false;
    GameObject* controller = gameController.get();
    Component* freeze = controller ? controller->getComponent("PlayerFreeze") : nullptr;
    if (!freeze) {
        app::reportMissing(*this, "gameController", controller, "PlayerFreeze");
        return false;
    }
    return app::boolField(*freeze, "playerStuckTimer").value_or(false);
}

} // namespace wendra
