/*
 * Polls for lifted fingers and opens the menu, hiding six objects and stopping time;
 * CloseOptionButton reverses it.
 */
#include "app/PressOptionButton.h"

#include "app/TouchArea.h"
#include "platform/core/Registry.h"
#include "platform/core/World.h"

namespace wendra {

WENDRA_REGISTER_COMPONENT(PressOptionButton);

void PressOptionButton::describe(Fields& f) {
    WENDRA_FIELDS(f, optionMenu, joystick, joystickRing, mapButton, swordButton, allapapperslappar,
                  pianoCollider);
}

void PressOptionButton::update(float) {
    for (int n = app::touchesEndedOnOwnTexture(*this); n > 0; --n)
        pressed();
}

void PressOptionButton::pressed() {
    optionMenu->setActive(true);
    for (Ref<GameObject>* o :
         {&joystick, &joystickRing, &mapButton, &swordButton, &allapapperslappar, &pianoCollider})
        (*o)->setActive(false);
    // The close button ignores dt and counts touches, so it needs no game time to pass. It sets
    // the scale to 1, not to an earlier value.
    world().time().timeScale = 0;
}

} // namespace wendra
