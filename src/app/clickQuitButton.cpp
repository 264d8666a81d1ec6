/*
 * Binds the click handler at start; a click asks for its sound first and then tells the
 * application to quit, so ljudHolder matters only for the sound.
 */
#include "app/clickQuitButton.h"

#include "app/Wiring.h"
#include "platform/core/Registry.h"
#include "platform/system/Application.h"

namespace wendra {

WENDRA_REGISTER_COMPONENT(clickQuitButton);

void clickQuitButton::describe(Fields& f) {
    WENDRA_FIELDS(f, ljudHolder, buttonPressed, buttonsounds, btn1);
    WENDRA_OPS(f, TaskOnClick);
}

void clickQuitButton::start() {
    app::listenToClicks(btn1, *this, &clickQuitButton::TaskOnClick);
}

void clickQuitButton::TaskOnClick() {
    app::playMenuClick(ljudHolder, *this);
    world().app().quit();
}

} // namespace wendra
