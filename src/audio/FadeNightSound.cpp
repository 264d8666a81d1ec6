#include "audio/FadeNightSound.h"

#include "audio/OwnSource.h"
#include "platform/core/Registry.h"

namespace wendra {

WENDRA_REGISTER_COMPONENT(FadeNightSound);

void FadeNightSound::describe(Fields& f) {
    WENDRA_FIELDS(f, nightSound, volume, fading, soundLow, soundHigh, gameStart);
    WENDRA_OPS(f, fadeUp, fadeDown, stopAudio);
}

void FadeNightSound::start() {
    source_ = audio::ownSource(*this);
    gameStart = true;
}

void FadeNightSound::update(float dt) {
    if (!source_) return;
    AudioSource& s = *source_;
    // Both rises stop on the night's full level itself rather than a frame's step past it: above
    // it the fade down never starts, and the night would stay up indoors for the rest of the day.
    if (soundHigh) {
        if (s.volume < kFull) {
            s.volume += kRise * dt;
            if (s.volume > kFull) s.volume = kFull;
        }
        if (s.volume >= kFull) soundHigh = false;
    }
    if (soundLow) {
        // Above 0.4 the night is left alone: the flag waits for the volume to come down.
        if (s.volume <= kFull) s.volume -= kFall * dt;
        if (s.volume < kMurmur) soundLow = false;
    }
    if (soundLow) soundHigh = false;
    if (soundHigh) soundLow = false;
    if (gameStart) {
        s.volume += kDawn * dt;
        if (s.volume >= kFull) {
            gameStart = false;
            s.volume = kFull;
        }
    }
}

void FadeNightSound::stopAudio() {
    audio::ownSource(*this)->stop();
}

} // namespace wendra
