/*
 * Shares one source among three clips: start() fetches it and preloads sword, and playOwn() swaps
 * the clip and plays.
 */
#include "audio/soundEffects2.h"

#include "audio/OwnSource.h"
#include "platform/core/Registry.h"

namespace wendra {

WENDRA_REGISTER_COMPONENT(soundEffects2);

void soundEffects2::describe(Fields& f) {
    WENDRA_FIELDS(f, sword, pain, die);
    WENDRA_OPS(f, swordSwing, vorsanthePain, vorsantheDie);
}

void soundEffects2::start() {
    source_ = audio::ownSource(*this);
    source_->clip = sword;
}

void soundEffects2::playOwn(const AudioClipRef& clip) {
    // Covers an operation called before start() has fetched the source.
    if (!source_) source_ = audio::ownSource(*this);
    source_->clip = clip;
    source_->play();
}

} // namespace wendra
