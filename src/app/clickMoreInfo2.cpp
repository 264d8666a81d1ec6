/*
 * Follows the same path as clickMoreInfo: start() connects btn1 to TaskOnClick(), which opens the
 * configured page that kPageKey names.
 */
#include "app/clickMoreInfo2.h"

#include "app/ConfiguredPage.h"
#include "game/Listeners.h"
#include "platform/core/Registry.h"

namespace wendra {

WENDRA_REGISTER_COMPONENT(clickMoreInfo2);

void clickMoreInfo2::describe(Fields& f) {
    WENDRA_FIELDS(f, btn1);
    WENDRA_OPS(f, TaskOnClick);
}

void clickMoreInfo2::start() {
    game::listenToClicks(btn1, *this, &clickMoreInfo2::TaskOnClick);
}

void clickMoreInfo2::TaskOnClick() {
    app::openConfiguredPage(*this, kPageKey);
}

} // namespace wendra
