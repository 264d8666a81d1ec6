/*
 * Plays its one clip through the world's audio at this object's position, read at the call, so no
 * source is looked up here.
 */
#include "audio/soundEffectsBeds.h"

#include "audio/OwnSource.h"
#include "platform/audio/AudioSystem.h"
#include "platform/core/Registry.h"

namespace wendra {

WENDRA_REGISTER_COMPONENT(soundEffectsBeds);

void soundEffectsBeds::describe(Fields& f) {
    WENDRA_FIELDS(f, PCaught);
    WENDRA_OPS(f, playerCaught);
}

void soundEffectsBeds::playerCaught() {
    world().audio().playClipAtPoint(PCaught, transform().position(), 1.0f);
}

} // namespace wendra
