/*
 * Writes the world's shared time scale once, so it holds until other code sets it.
 */
#include "app/SlowMotion.h"

#include "platform/core/Registry.h"
#include "platform/core/World.h"

namespace wendra {

WENDRA_REGISTER_COMPONENT(SlowMotion);

void SlowMotion::start() {
    world().time().timeScale = kTimeScale;
}

} // namespace wendra
