/*
 * Restores the clock and the audio listener on each load of build index 0, not only when the
 * component itself starts.
 */
#include "app/PlayVideoAds.h"

#include "platform/audio/AudioSystem.h"
#include "platform/core/Registry.h"
#include "platform/core/World.h"

namespace wendra {

WENDRA_REGISTER_COMPONENT(PlayVideoAds);

void PlayVideoAds::onSceneLoaded(int buildIndex) {
    // A load of any other scene, say index 1, keeps the time scale and sound as they are.
    if (buildIndex != 0) return;
    world().time().timeScale = 1;
    world().audio().setListenerVolume(1);
    world().audio().setListenerPaused(false);
}

} // namespace wendra
