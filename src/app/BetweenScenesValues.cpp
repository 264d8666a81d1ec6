/*
 * Marks its own object on awake to survive the unloading of its scene.
 */
#include "app/BetweenScenesValues.h"

#include "platform/core/Registry.h"
#include "platform/core/World.h"

namespace wendra {

WENDRA_REGISTER_COMPONENT(BetweenScenesValues);

void BetweenScenesValues::awake() {
    world().dontDestroyOnLoad(gameObject());
}

} // namespace wendra
