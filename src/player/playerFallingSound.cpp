/*
 * playerFalling() starts the clip and update() then moves the volume frame by frame: up by 2.2 per
 * second until it reaches 1, about 0.45 s from silence, and down by 2 per second once
 * playerFallingNot() has cleared soundPlaying, half a second from full.
 */
#include "player/playerFallingSound.h"

#include "audio/OwnSource.h"
#include "platform/core/GameObject.h"
#include "platform/core/Registry.h"

namespace wendra {

WENDRA_REGISTER_COMPONENT(playerFallingSound);

void playerFallingSound::describe(Fields& f) {
    WENDRA_FIELDS(f, fallWindSound, soundPlaying, fadingSound);
    WENDRA_OPS(f, playerFalling, playerFallingNot);
}

void playerFallingSound::start() {
    source_ = audio::ownSource(*this);
}

void playerFallingSound::playerFalling() {
    // Further calls during the same fall end here, so the clip does not start over.
    if (soundPlaying) return;
    if (!source_) source_ = audio::ownSource(*this);
    source_->clip = fallWindSound;
    source_->play();
    soundPlaying = true;
    fadingSound = true;
}

void playerFallingSound::playerFallingNot() {
    soundPlaying = false;
}

void playerFallingSound::update(float dt) {
    if (!source_) return;
    if (!soundPlaying) source_->setVolume(source_->volume - kDieRate * dt);
    if (soundPlaying && fadingSound) {
        source_->setVolume(source_->volume + kSwellRate * dt);
        if (source_->volume >= 1) fadingSound = false;
    }
}

} // namespace wendra
