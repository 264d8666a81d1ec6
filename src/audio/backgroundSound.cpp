#include "audio/backgroundSound.h"

#include "audio/OwnSource.h"
#include "platform/core/Registry.h"

namespace wendra {

WENDRA_REGISTER_COMPONENT(backgroundSound);

void backgroundSound::describe(Fields& f) {
    WENDRA_FIELDS(f, fadeUp, fadeDown, knappLjud);
    WENDRA_OPS(f, buttonClick);
}

void backgroundSound::start() {
    source_ = audio::ownSource(*this);
}

void backgroundSound::update(float dt) {
    if (!source_) return;
    AudioSource& s = *source_;
    if (fadeUp) {
        s.volume += kRate * dt;
        if (s.volume > kCeiling) {
            fadeUp = false;
            s.volume = kCeiling;
        }
    }
    if (fadeDown) {
        s.volume -= kRate * dt;
        if (s.volume == 0.0f) { // the source's clamp makes the last step land on 0
            fadeDown = false;
            s.volume = 0.0f;
        }
    }
    // Asked both ways at once, the fade up wins.
    if (fadeUp) fadeDown = false;
}

void backgroundSound::buttonClick() {
    audio::ownSource(*this)->playOneShot(knappLjud, 1.0f);
}

} // namespace wendra
