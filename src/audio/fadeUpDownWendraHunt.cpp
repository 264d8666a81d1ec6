/*
 * Drives the hunt music's volume from flags set from outside. Each update() takes one branch: a
 * capture comes before wendraDead, and both come before the ordinary rise or fall chosen by
 * startFade. Every falling branch clears musicOn and startMusic, so the next hunt rises and calls
 * play() afresh.
 */
#include "audio/fadeUpDownWendraHunt.h"

#include "audio/OwnSource.h"
#include "platform/core/Registry.h"

namespace wendra {

WENDRA_REGISTER_COMPONENT(fadeUpDownWendraHunt);

void fadeUpDownWendraHunt::describe(Fields& f) {
    WENDRA_FIELDS(f, playerCaught, wendraSmackPlayer, wendraDead, startFade, musicOn, startMusic, stopMusic,
                  volume);
}

void fadeUpDownWendraHunt::start() {
    source_ = audio::ownSource(*this);
}

// The source's volume is clamped as it is written, so each fade-out lands on exactly 0.
void fadeUpDownWendraHunt::update(float dt) {
    if (!source_) return;
    AudioSource& s = *source_;
    if (playerCaught) {
        musicOn = false;
        startMusic = false;
        // From 0.7, the cut takes 0.7 / 1.05, about 0.67 seconds; the slow fall takes 14 seconds.
        s.volume -= (wendraSmackPlayer ? kCut : kSlowFall) * dt;
        if (s.volume == 0.0f) {
            // Dropping startFade as well means the music stays silent until a new hunt raises it.
            startFade = false;
            s.stop();
            playerCaught = false;
            wendraSmackPlayer = false;
        }
    } else if (wendraDead) {
        musicOn = false;
        startMusic = false;
        s.volume -= kSlowFall * dt;
        if (s.volume == 0.0f) {
            startFade = false;
            s.stop();
            playerCaught = false;
            wendraDead = false;
        }
    } else if (!startFade) {
        musicOn = false;
        startMusic = false;
        // From 0.7 this takes 7 seconds. A hunt that returns midway rises from the volume reached
        // so far.
        s.volume -= kFall * dt;
        if (s.volume == 0.0f) s.stop();
    } else {
        if (!musicOn) {
            s.volume += kRise * dt;
            // Reached 3.5 seconds after silence; musicOn then holds the level.
            if (s.volume >= kLevel) {
                musicOn = true;
                s.volume = kLevel;
            }
        }
        if (!startMusic) {
            startMusic = true;
            s.play();
        }
    }
}

} // namespace wendra
