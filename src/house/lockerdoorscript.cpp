#include "house/lockerdoorscript.h"

#include "platform/animation/Animation.h"
#include "platform/core/GameObject.h"
#include "platform/core/Registry.h"

namespace wendra {

WENDRA_REGISTER_COMPONENT(lockerdoorscript);

void lockerdoorscript::describe(Fields& f) {
    WENDRA_FIELDS(f, doorOpen);
}

void lockerdoorscript::update(float) {
    auto* a = gameObject().getComponent<Animation>();
    if (!a) return;
    if (!doorOpen && a->isPlaying("LockerDoorOpen")) {
        doorOpen = true;
        gameObject().setTag("Untagged");
    } else if (doorOpen && a->isPlaying("LockerDoorClose")) {
        doorOpen = false;
    }
}

} // namespace wendra
