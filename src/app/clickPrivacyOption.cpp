/*
 * Swaps two menu panels on a click of btn1: the consent panel appears and the buttons go. The
 * stored answer is not touched here.
 */
#include "app/clickPrivacyOption.h"

#include "game/Listeners.h"
#include "platform/core/Registry.h"

namespace wendra {

WENDRA_REGISTER_COMPONENT(clickPrivacyOption);

void clickPrivacyOption::describe(Fields& f) {
    WENDRA_FIELDS(f, GDPRmenu, menuButtons, btn1);
    WENDRA_OPS(f, TaskOnClick);
}

void clickPrivacyOption::start() {
    game::listenToClicks(btn1, *this, &clickPrivacyOption::TaskOnClick);
}

void clickPrivacyOption::TaskOnClick() {
    GDPRmenu->setActive(true);
    menuButtons->setActive(false);
}

} // namespace wendra
