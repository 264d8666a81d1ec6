/*
 * Fades one source by flags: momHunting chooses the direction, and stopFade records that the fade
 * out has finished and a climb back is due.
 */
#include "audio/fadeMusic.h"

#include "audio/OwnSource.h"
#include "platform/core/Registry.h"

namespace wendra {

WENDRA_REGISTER_COMPONENT(fadeMusic);

void fadeMusic::describe(Fields& f) {
    WENDRA_FIELDS(f, Music, BookMusic, volume, fading, playMusic, musicOn, momHunting, stopFade);
}

void fadeMusic::start() {
    source_ = audio::ownSource(*this);
}

void fadeMusic::update(float dt) {
    if (!source_) return;
    AudioSource& s = *source_;
    // musicOn follows playMusic, so play() and stop() run once per change rather than once a
    // frame.
    if (playMusic && !musicOn) {
        musicOn = true;
        s.play();
    } else if (!playMusic && musicOn) {
        musicOn = false;
        s.stop();
    }
    if (momHunting && !stopFade) {
        s.volume -= kRate * dt;
        if (s.volume <= 0.0f) {
            stopFade = true;
            s.volume = 0.0f;
            // The check above has already run, so stop() follows on the next update().
            playMusic = false;
        }
    }
    if (!momHunting && stopFade) {
        playMusic = true;
        s.volume += kRate * dt;
        // From silence this takes about 0.3 / 0.2 = 1.5 seconds.
        if (s.volume > kFull) {
            stopFade = false;
            s.volume = kFull;
        }
    }
}

} // namespace wendra
