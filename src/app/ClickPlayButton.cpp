/*
 * Swaps two pairs of objects, the menu with its picture and the panel with its picture.
 * TaskOnClick and TaskOnBack are mirror images that share buttonPressed, so they can only take
 * effect alternately. Only TaskOnClick is hooked to btn1 here; both are listed as operations in
 * describe.
 */
#include "app/ClickPlayButton.h"

#include "game/Listeners.h"
#include "platform/core/Registry.h"
#include "platform/system/Ads.h"

namespace wendra {

WENDRA_REGISTER_COMPONENT(ClickPlayButton);

void ClickPlayButton::describe(Fields& f) {
    WENDRA_FIELDS(f, allButtons, ljudHolder, OptionButtons, Menubackground, optionbackground, buttonPressed,
                  buttonsounds, btn1);
    WENDRA_OPS(f, TaskOnClick, TaskOnBack);
}

void ClickPlayButton::start() {
    game::listenToClicks(btn1, *this, &ClickPlayButton::TaskOnClick);
}

void ClickPlayButton::TaskOnClick() {
    if (buttonPressed) return;
    buttonPressed = true;
    Menubackground->setActive(false);
    optionbackground->setActive(true);
    allButtons->setActive(false);
    OptionButtons->setActive(true);
    ljudHolder->clickButton();
    world().ads().hideBanner();
}

void ClickPlayButton::TaskOnBack() {
    // Without an earlier TaskOnClick there is no panel to leave, so a stray or repeated back tap
    // changes nothing and makes no sound.
    if (!buttonPressed) return;
    buttonPressed = false;
    optionbackground->setActive(false);
    Menubackground->setActive(true);
    OptionButtons->setActive(false);
    allButtons->setActive(true);
    ljudHolder->clickButton();
}

} // namespace wendra
