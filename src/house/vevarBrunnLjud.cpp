/*
 * Plays and stops one clip on a cached source. PlayerVevar is what is wanted and soundPlaying what
 * was last done, so update acts only when they differ; vevar and vevarInte set both, leaving
 * update nothing to do.
 */
#include "house/vevarBrunnLjud.h"

#include "audio/OwnSource.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/Registry.h"

namespace wendra {

WENDRA_REGISTER_COMPONENT(vevarBrunnLjud);

void vevarBrunnLjud::describe(Fields& f) {
    WENDRA_FIELDS(f, vevLjud, PlayerVevar, soundPlaying);
    WENDRA_OPS(f, vevar, vevarInte);
}

void vevarBrunnLjud::start() {
    source();
}

AudioSource& vevarBrunnLjud::source() {
    // Fetched on first use, so vevar does not depend on start having run.
    if (!audioSource_) audioSource_ = audio::ownSource(*this);
    return *audioSource_;
}

void vevarBrunnLjud::update(float) {
    if (PlayerVevar && !soundPlaying) {
        source().clip = vevLjud;
        source().play();
        soundPlaying = true;
    } else if (!PlayerVevar && soundPlaying) {
        source().stop();
        soundPlaying = false;
    }
}

void vevarBrunnLjud::vevar() {
    PlayerVevar = true;
    source().clip = vevLjud;
    source().play();
    soundPlaying = true;
}

void vevarBrunnLjud::vevarInte() {
    PlayerVevar = false;
    source().stop();
    soundPlaying = false;
}

} // namespace wendra
