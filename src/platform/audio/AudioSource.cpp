#include "platform/audio/AudioSource.h"

#include "platform/core/Registry.h"
#include "platform/core/World.h"

#include <algorithm>

namespace wendra {

WENDRA_REGISTER_COMPONENT(AudioSource);

void AudioSource::describe(Fields& f) {
    WENDRA_FIELDS(f, clip, volume, pitch, loop, playOnAwake, spatialBlend, minDistance, maxDistance,
                  ignoreListenerPause);
    f.op("Play", [this] { play(); });
    f.op("Stop", [this] { stop(); });
    f.prop("isPlaying", [this] { return Value(isPlaying()); });
}

void AudioSource::setVolume(float v) {
    volume = std::clamp(v, 0.0f, 1.0f);
}

void AudioSource::onEnable() {
    if (playOnAwake && clip) play();
}

void AudioSource::onDisable() {
    playing_ = false;
    oneShots_.clear();
}

void AudioSource::play(bool log) {
    volume = std::clamp(volume, 0.0f, 1.0f);
    if (!clip) {
        world().reportFault("AudioSource on " + objectPath(&gameObject()) + " played without a clip");
        return;
    }
    playing_ = true;
    paused_ = false;
    position_ = 0;
    if (log) world().log().add(world().time().time, "sound " + objectPath(&gameObject()) + " " + clip->name);
}

void AudioSource::stop() {
    playing_ = false;
    paused_ = false;
    position_ = 0;
}

void AudioSource::pause() {
    paused_ = playing_;
}
void AudioSource::unPause() {
    paused_ = false;
}

void AudioSource::playOneShot(const AudioClipRef& c, float volumeScale) {
    if (!c) {
        world().reportFault("AudioSource on " + objectPath(&gameObject()) + ": one-shot without a clip");
        return;
    }
    oneShots_.push_back({c, std::clamp(volumeScale, 0.0f, 1.0f), 0});
    world().log().add(world().time().time, "sound " + objectPath(&gameObject()) + " " + c->name);
}

bool AudioSource::isPlaying() const {
    return playing_ && !paused_;
}

void AudioSource::advance(float realDt, bool listenerPaused) {
    volume = std::clamp(volume, 0.0f, 1.0f);
    if (listenerPaused && !ignoreListenerPause) return;
    float step = realDt * std::max(pitch, 0.0f);
    if (playing_ && !paused_ && clip) {
        position_ += step;
        if (position_ >= clip->length) {
            if (loop && clip->length > 0) {
                while (position_ >= clip->length)
                    position_ -= clip->length;
            } else {
                playing_ = false;
                position_ = 0;
            }
        }
    }
    for (auto& s : oneShots_)
        s.position += step;
    std::erase_if(oneShots_, [](const OneShot& s) { return s.position >= s.clip->length; });
}

} // namespace wendra
