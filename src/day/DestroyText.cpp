/*
 * Starts a routine that waits kLifetime and then destroys the whole object, not just this
 * component.
 */
#include "day/DestroyText.h"

#include "platform/core/Registry.h"
#include "platform/core/World.h"

namespace wendra {

WENDRA_REGISTER_COMPONENT(DestroyText);

void DestroyText::start() {
    startRoutine(removeLater());
}

Routine DestroyText::removeLater() {
    co_await waitSeconds(kLifetime);
    world().destroy(gameObject());
}

} // namespace wendra
