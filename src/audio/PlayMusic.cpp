/*
 * Plays the object's own source at start, then moves its volume one frame's step per fade call;
 * the operations look the source up afresh, so they do not rely on source_.
 */
#include "audio/PlayMusic.h"

#include "audio/OwnSource.h"
#include "platform/core/Registry.h"
#include "platform/core/World.h"

namespace wendra {

WENDRA_REGISTER_COMPONENT(PlayMusic);

void PlayMusic::describe(Fields& f) {
    WENDRA_FIELDS(f, screenSound, volume, fading);
    WENDRA_OPS(f, fadeUp, fadeDown, stopAudio);
}

void PlayMusic::start() {
    source_ = audio::ownSource(*this);
    source_->play();
}

void PlayMusic::fadeUp() {
    // With a frame of 0.02 seconds, one call adds 0.2 * 0.02 = 0.004.
    audio::ownSource(*this)->volume += kRate * world().time().deltaTime;
}
void PlayMusic::fadeDown() {
    audio::ownSource(*this)->volume -= kRate * world().time().deltaTime;
}
void PlayMusic::stopAudio() {
    audio::ownSource(*this)->stop();
}

} // namespace wendra
