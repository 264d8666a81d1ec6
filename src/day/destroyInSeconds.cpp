/*
 * Begins a routine at start that waits kLifetime, then destroys the object together with this
 * component.
 */
#include "day/destroyInSeconds.h"

#include "platform/core/Registry.h"
#include "platform/core/World.h"

namespace wendra {

WENDRA_REGISTER_COMPONENT(destroyInSeconds);

void destroyInSeconds::start() {
    startRoutine(removeLater());
}

Routine destroyInSeconds::removeLater() {
    co_await waitSeconds(kLifetime);
    world().destroy(gameObject());
}

} // namespace wendra
