/*
 * Hooks btn1 to TaskOnClick in start, which hands the page key to openConfiguredPage, clicks and
 * hides the ad banner.
 */
#include "app/ClickMoregamesButton.h"

#include "app/ConfiguredPage.h"
#include "game/Listeners.h"
#include "platform/core/Registry.h"
#include "platform/system/Ads.h"

namespace wendra {

WENDRA_REGISTER_COMPONENT(ClickMoregamesButton);

void ClickMoregamesButton::describe(Fields& f) {
    WENDRA_FIELDS(f, ljudHolder, buttonPressed, buttonsounds, btn1);
    WENDRA_OPS(f, TaskOnClick);
}

void ClickMoregamesButton::start() {
    game::listenToClicks(btn1, *this, &ClickMoregamesButton::TaskOnClick);
}

void ClickMoregamesButton::TaskOnClick() {
    // With no address configured this reports a fault and returns, so the click and the banner
    // change still follow.
    app::openConfiguredPage(*this, kPageKey);
    ljudHolder->clickButton();
    world().ads().hideBanner();
}

} // namespace wendra
