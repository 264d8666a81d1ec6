#include "day/destroyObjects.h"

#include "platform/core/Registry.h"
#include "platform/core/World.h"

namespace wendra {

WENDRA_REGISTER_COMPONENT(destroyObjects);

void destroyObjects::describe(Fields& f) {
    WENDRA_FIELDS(f, object, timer);
}

void destroyObjects::start() {
    startRoutine(removeLater());
}

Routine destroyObjects::removeLater() {
    co_await waitSeconds(timer);
    if (GameObject* o = object.get()) {
        world().destroy(*o);
    } else if (!object.lifeline()) {
        // Never wired: a scene fault. One already gone by other means leaves nothing to do.
        world().reportFault(objectPath(&gameObject()) + ".destroyObjects.object is not set");
    }
}

} // namespace wendra
