/*
 * Plays iceBreak as a one-shot on the object's own source, looked up at the call, without
 * assigning the source's clip here.
 */
#include "audio/deactivateIceBreakSound.h"

#include "audio/OwnSource.h"
#include "platform/audio/AudioSystem.h"
#include "platform/core/Registry.h"

namespace wendra {

WENDRA_REGISTER_COMPONENT(deactivateIceBreakSound);

void deactivateIceBreakSound::describe(Fields& f) {
    WENDRA_FIELDS(f, iceBreak);
    WENDRA_OPS(f, playIceBreak);
}

void deactivateIceBreakSound::playIceBreak() {
    audio::ownSource(*this)->playOneShot(iceBreak);
}

} // namespace wendra
