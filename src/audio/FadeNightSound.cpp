/*
 * Moves its own source's volume each frame by three flags. fadeUp() and fadeDown() only raise a
 * flag; update() does the fading and lowers it past the limit.
 */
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
    if (soundHigh) {
        if (s.volume < 0.4f) s.volume += 0.4f * dt;
        if (s.volume > 0.4f) soundHigh = false;
    }
    if (soundLow) {
        // Above 0.4 the night is left alone: the flag waits for the volume to come down.
        if (s.volume <= 0.4f) s.volume -= 0.4f * dt;
        // From 0.4 down to 0.15 at 0.4 a second takes about 0.6 seconds.
        if (s.volume < 0.15f) soundLow = false;
    }
    // With both flags up the fall wins, as soundHigh is cleared before the second test.
    if (soundLow) soundHigh = false;
    if (soundHigh) soundLow = false;
    if (gameStart) {
        // From silence this alone takes about 8 seconds, and it adds to a fade running beside it.
        s.volume += 0.05f * dt;
        if (s.volume >= 0.4f) gameStart = false;
    }
}

void FadeNightSound::stopAudio() {
    audio::ownSource(*this)->stop();
}

} // namespace wendra
