/*
 * Supplies the car's own part of a hiding place: a table of flags, spots and sounds for
 * HideToggle, and hooks that swap the controls, put held objects away and stop the engine.
 */
#include "player/insideCarButton.h"

#include "audio/soundEffects.h"
#include "enemy/EnemyAIWendra.h"
#include "hazards/checkTheCar.h"
#include "platform/core/Registry.h"

namespace wendra {

WENDRA_REGISTER_COMPONENT(insideCarButton);

const HidingPlace insideCarButton::kPlace{.viewField = "inCoffin",
                                          .hidden = &EnemyAIWendra::playerHidingInCar,
                                          .spot = &EnemyAIWendra::hidingInCar,
                                          .cameraAngles = {0, 0, 0},
                                          .leaveAngles = {0, 0, 0},
                                          .goIn = &soundEffects::CarIn,
                                          .comeOut = &soundEffects::CarOut,
                                          .lidAngles = true};

insideCarButton::insideCarButton() : HideToggle(kPlace) {}

void insideCarButton::describe(Fields& f) {
    HideToggle::describe(f);
    WENDRA_FIELDS(f, startButton, reverseButton, forwardButton, gameController, objectsHolder);
    // The engine's sounds come with the car's drive.
    WENDRA_OPTIONAL_FIELDS(f, engineOffSound, engineOnSound, engineStartSound);
}

namespace {
// Skips an unset sound, since the engine sounds are optional fields; the required references are
// used without a test.
void show(Ref<GameObject>& o, bool on) {
    if (o) o->setActive(on);
}
} // namespace

void insideCarButton::hidControls() {
    // Getting in shows just the start button, but getting out hides the reverse and forward
    // buttons too, whoever showed them.
    startButton->setActive(true);
}

void insideCarButton::afterGoIn() {
    show(engineOffSound, false);
    objectsHolder->setActive(false);
}

void insideCarButton::shownControls() {
    wendra->playerStartCar = false;
    for (Ref<GameObject>* control : {&startButton, &reverseButton, &forwardButton})
        (*control)->setActive(false);
    objectsHolder->setActive(true);
}

void insideCarButton::afterComeOut() {
    checkTheCar& car = *gameController;
    // With the engine off the sounds are left as they are. Otherwise the off sound returns, both
    // others stop and the flag is cleared.
    if (!car.engineOn) return;
    show(engineOffSound, true);
    show(engineOnSound, false);
    show(engineStartSound, false);
    car.engineOn = false;
}

} // namespace wendra
