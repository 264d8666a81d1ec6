/*
 * Polls for lifted fingers and undoes what PressOptionButton does: menu hidden, six objects shown,
 * time running.
 */
#include "app/CloseOptionButton.h"

#include "app/TouchArea.h"
#include "platform/core/Registry.h"
#include "platform/core/World.h"

namespace wendra {

WENDRA_REGISTER_COMPONENT(CloseOptionButton);

void CloseOptionButton::describe(Fields& f) {
    WENDRA_FIELDS(f, optionMenu, joystick, joystickRing, mapButton, swordButton, allapapperslappar,
                  pianoCollider);
}

void CloseOptionButton::update(float) {
    for (int n = app::touchesEndedOnOwnTexture(*this); n > 0; --n)
        pressed();
}

void CloseOptionButton::pressed() {
    optionMenu->setActive(false);
    // Keep this list equal to the one in PressOptionButton::pressed, or an object hidden there
    // stays hidden. The pointers let the loop use the fields themselves.
    for (Ref<GameObject>* o :
         {&joystick, &joystickRing, &mapButton, &swordButton, &allapapperslappar, &pianoCollider})
        (*o)->setActive(true);
    world().time().timeScale = 1;
}

} // namespace wendra
