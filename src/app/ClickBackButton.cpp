/*
 * Each frame counts the touches that ended on this object's texture and handles each as a press,
 * so two fingers lifting together sound the click twice.
 */
#include "app/ClickBackButton.h"

#include "app/TouchArea.h"
#include "platform/core/GameObject.h"
#include "platform/core/Registry.h"

namespace wendra {

WENDRA_REGISTER_COMPONENT(ClickBackButton);

void ClickBackButton::describe(Fields& f) {
    WENDRA_FIELDS(f, Menu, difficultyMenu, ljudHolder);
}

void ClickBackButton::update(float) {
    for (int n = app::touchesEndedOnOwnTexture(*this); n > 0; --n)
        pressed();
}

void ClickBackButton::pressed() {
    ljudHolder->buttonClick();
    difficultyMenu->setActive(false);
    Menu->setActive(true);
}

} // namespace wendra
