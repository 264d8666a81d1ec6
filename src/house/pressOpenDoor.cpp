#include "house/pressOpenDoor.h"

#include "house/openDoors.h"
#include "platform/core/Registry.h"
#include "platform/ui/Button.h"

namespace wendra {

WENDRA_REGISTER_COMPONENT(pressOpenDoor);

void pressOpenDoor::describe(Fields& f) {
    WENDRA_FIELDS(f, doorScriptHolder, btn1);
    WENDRA_OPS(f, TaskOnClick);
}

void pressOpenDoor::start() {
    // Held by handle: a button that outlives the press stops calling it.
    Ref<pressOpenDoor> me(this);
    btn1->onClick.addListener([me] {
        if (pressOpenDoor* press = me.get()) press->TaskOnClick();
    });
}

void pressOpenDoor::TaskOnClick() {
    doorScriptHolder->openTheDoor = true;
    doorScriptHolder->playSound = false;
}

} // namespace wendra
