/*
 * Connects btn1 to TaskOnClick() at the start; a click passes kPageKey on, so the page is chosen
 * in the configuration, not in code.
 */
#include "app/clickMoreInfo.h"

#include "app/ConfiguredPage.h"
#include "game/Listeners.h"
#include "platform/core/Registry.h"

namespace wendra {

WENDRA_REGISTER_COMPONENT(clickMoreInfo);

void clickMoreInfo::describe(Fields& f) {
    WENDRA_FIELDS(f, btn1);
    WENDRA_OPS(f, TaskOnClick);
}

void clickMoreInfo::start() {
    game::listenToClicks(btn1, *this, &clickMoreInfo::TaskOnClick);
}

void clickMoreInfo::TaskOnClick() {
    app::openConfiguredPage(*this, kPageKey);
}

} // namespace wendra
