/*
 * Gives the object's own source the startText clip and plays it, looking the source up at the
 * call.
 */
#include "audio/SoundEffectsPlayerInBed.h"

#include "audio/OwnSource.h"
#include "platform/audio/AudioSystem.h"
#include "platform/core/Registry.h"

namespace wendra {

WENDRA_REGISTER_COMPONENT(SoundEffectsPlayerInBed);

void SoundEffectsPlayerInBed::describe(Fields& f) {
    WENDRA_FIELDS(f, startText);
    WENDRA_OPS(f, startTextSound);
}

void SoundEffectsPlayerInBed::startTextSound() {
    Ref<AudioSource> s = audio::ownSource(*this);
    // Set before play(), so that the source starts with this clip.
    s->clip = startText;
    s->play();
}

} // namespace wendra
