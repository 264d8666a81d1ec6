/*
 * Both operations set one listener-wide pause flag through the world's audio system, so no list of
 * playing sources is kept here.
 */
#include "audio/StopAllSound.h"

#include "audio/OwnSource.h"
#include "platform/audio/AudioSystem.h"
#include "platform/core/Registry.h"

namespace wendra {

WENDRA_REGISTER_COMPONENT(StopAllSound);

void StopAllSound::describe(Fields& f) {
    WENDRA_OPS(f, stopSounds, startSounds);
}
void StopAllSound::stopSounds() {
    world().audio().setListenerPaused(true);
}
void StopAllSound::startSounds() {
    world().audio().setListenerPaused(false);
}

} // namespace wendra
