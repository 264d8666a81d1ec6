/*
 * Runs one of three branches a frame: the capture fade, the wanted tune, or the ordinary fade out.
 * musicOn marks full volume reached and startMusic marks play() called. Both fade-out branches
 * clear them, so the next request climbs and plays anew.
 */
#include "audio/fadeUpDownTeddyMusic.h"

#include "audio/OwnSource.h"
#include "platform/core/Registry.h"

namespace wendra {

WENDRA_REGISTER_COMPONENT(fadeUpDownTeddyMusic);

void fadeUpDownTeddyMusic::describe(Fields& f) {
    WENDRA_FIELDS(f, playerCaught, startFade, musicOn, startMusic, stopMusic, volume);
}

void fadeUpDownTeddyMusic::start() {
    source_ = audio::ownSource(*this);
}

void fadeUpDownTeddyMusic::update(float dt) {
    if (!source_) return;
    AudioSource& s = *source_;
    if (playerCaught) {
        musicOn = false;
        startMusic = false;
        s.volume -= 0.05f * dt;
        // The exact test relies on the source clamping its volume at 0.
        if (s.volume == 0.0f) {
            // Without this the tune would begin again as soon as playerCaught drops.
            startFade = false;
            s.volume = 0.0f;
            s.stop();
            playerCaught = false;
        }
    } else if (startFade) {
        // From silence the climb takes about 0.7 / 0.2 = 3.5 seconds.
        if (!musicOn) {
            s.volume += 0.2f * dt;
            if (s.volume >= 0.7f) {
                musicOn = true;
                s.volume = 0.7f;
            }
        }
        if (!startMusic) {
            startMusic = true;
            s.play();
        }
    } else {
        musicOn = false;
        startMusic = false;
        s.volume -= 0.1f * dt;
        if (s.volume == 0.0f) {
            s.volume = 0.0f;
            s.stop();
        }
    }
}

} // namespace wendra
