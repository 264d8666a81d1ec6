/*
 * Both operations restore the time scale and load "Menu"; toMainMenu also covers the screen and
 * hides the option menu and Wendra first.
 */
#include "app/FetchAds.h"

#include "platform/core/Registry.h"
#include "platform/core/Scene.h"
#include "platform/core/World.h"

namespace wendra {

WENDRA_REGISTER_COMPONENT(FetchAds);

void FetchAds::describe(Fields& f) {
    WENDRA_FIELDS(f, blackScreen, optionMenu, wendra);
    WENDRA_OPS(f, toMainMenu, readyToMainMenu);
}

void FetchAds::toMainMenu() {
    world().time().timeScale = 1;
    blackScreen->setActive(true);
    optionMenu->setActive(false);
    // Inside the class this name finds the member, which hides the namespace wendra.
    wendra->setActive(false);
    world().scenes().loadScene("Menu");
}

void FetchAds::readyToMainMenu() {
    world().time().timeScale = 1;
    world().scenes().loadScene("Menu");
}

} // namespace wendra
