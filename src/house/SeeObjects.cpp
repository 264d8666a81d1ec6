/*
 * A click does no work itself; it raises a flag on the hand, so several taps before that flag is
 * cleared count as one.
 */
#include "house/SeeObjects.h"

#include "game/Listeners.h"
#include "house/PickUp.h"
#include "platform/core/Registry.h"

namespace wendra {

WENDRA_REGISTER_COMPONENT(SeeObjects);

void SeeObjects::describe(Fields& f) {
    WENDRA_FIELDS(f, handHolder, btn1);
    WENDRA_OPS(f, TaskOnClick);
}

void SeeObjects::awake() {
    game::listenToClicks(btn1, *this, &SeeObjects::TaskOnClick);
}

void SeeObjects::TaskOnClick() {
    handHolder->pickUp = true;
}

} // namespace wendra
