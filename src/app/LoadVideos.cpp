/*
 * Resets the world's audio listener on start; volume and pause are separate states, so both are
 * set.
 */
#include "app/LoadVideos.h"

#include "platform/audio/AudioSystem.h"
#include "platform/core/Registry.h"
#include "platform/core/World.h"

namespace wendra {

WENDRA_REGISTER_COMPONENT(LoadVideos);

void LoadVideos::start() {
    world().audio().setListenerVolume(1);
    world().audio().setListenerPaused(false);
}

} // namespace wendra
