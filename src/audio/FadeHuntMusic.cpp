/*
 * Fades a hunt tune in and out on this object's source, driven by momHunt. update() turns
 * playMusic into play and stop calls, then moves the volume, with stopFade marking which fade may
 * run next. It also tells the house music, through momHunting, when to give way. The remaining
 * operations only swap the clip.
 */
#include "audio/FadeHuntMusic.h"

#include "audio/OwnSource.h"
#include "audio/fadeMusic.h"
#include "platform/core/Registry.h"

namespace wendra {

WENDRA_REGISTER_COMPONENT(FadeHuntMusic);

void FadeHuntMusic::describe(Fields& f) {
    WENDRA_FIELDS(f, huntingMusic, fightVorsantheMusic, headHuntMusic, bookMusic, volume, fading, playMusic,
                  musicOn, momHunt, stopFade, musicHolder);
    WENDRA_OPS(f, fightVorsanthe, NotfightVorsanthe, headHuntStarts, bookMusicStarts);
}

void FadeHuntMusic::start() {
    source_ = audio::ownSource(*this);
    source_->clip = huntingMusic;
}

void FadeHuntMusic::update(float dt) {
    if (!source_) return;
    AudioSource& s = *source_;
    // Runs before the fades, so a playMusic change made below reaches the source on the next
    // update. musicOn keeps play() from being called again every frame, which would restart the
    // tune.
    if (!playMusic && musicOn) {
        musicOn = false;
        s.stop();
    }
    if (playMusic && !musicOn) {
        musicOn = true;
        s.play();
    }
    if (momHunt && !stopFade) {
        playMusic = true;
        musicHolder->momHunting = true;
        s.volume += kRise * dt;
        // From silence, 0.3 a second reaches 0.5 in about 1.7 seconds; stopFade then ends the rise
        // and lets the fall run once momHunt clears.
        if (s.volume > kLevel) {
            stopFade = true;
            s.volume = kLevel;
        }
    }
    if (!momHunt && stopFade) {
        musicHolder->momHunting = false;
        s.volume -= kFall * dt;
        // Falling from 0.5 at 0.1 a second takes about 5 seconds. Clearing stopFade here readies
        // the next rise.
        if (s.volume <= 0.0f) {
            stopFade = false;
            s.volume = 0.0f;
            playMusic = false;
        }
    }
}

// The scene may call these before the first frame, so they find the source for themselves.
void FadeHuntMusic::fightVorsanthe() {
    audio::ownSource(*this)->clip = fightVorsantheMusic;
}

void FadeHuntMusic::NotfightVorsanthe() {
    audio::ownSource(*this)->clip = huntingMusic;
}

void FadeHuntMusic::headHuntStarts() {
    audio::ownSource(*this)->clip = headHuntMusic;
}

void FadeHuntMusic::bookMusicStarts() {
    Ref<AudioSource> s = audio::ownSource(*this);
    s->clip = bookMusic;
    s->loop = false;
}

} // namespace wendra
