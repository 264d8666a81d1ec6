/*
 * Keeps the playback clock of a source's own clip and of the one-shots layered over it. Scripts
 * start, pause and stop it through named operations, and advance moves the positions by real time
 * and ends what has run out. Starting a sound adds a line to the world's log, unless the caller of
 * play turns that off.
 */
#include "platform/audio/AudioSource.h"

#include "platform/core/Registry.h"
#include "platform/core/World.h"

#include <algorithm>
#include <cmath>

namespace wendra {

WENDRA_REGISTER_COMPONENT(AudioSource);

namespace {
// Frame times summed over a clip fall a hair short of its length; within this it has ended.
constexpr double kEndSlack = 1e-5;
} // namespace

void AudioSource::describe(Fields& f) {
    WENDRA_FIELDS(f, clip, volume, pitch, loop, playOnAwake, spatialBlend, minDistance, maxDistance,
                  ignoreListenerPause);
    f.op("Play", [this] { play(); });
    f.op("Stop", [this] { stop(); });
    f.op("play", [this] { play(); });
    f.op("stop", [this] { stop(); });
    f.op("pause", [this] { pause(); });
    f.op("unPause", [this] { unPause(); });
    f.prop("isPlaying", [this] { return Value(isPlaying()); });
    f.prop("time", [this] { return Value(float(time())); });
}

void AudioSource::onEnable() {
    // The clip is checked here so that a source without one stays silent instead of raising play's
    // fault.
    if (playOnAwake && clip) play();
}

void AudioSource::onDisable() {
    playing_ = false;
    paused_ = false;
    position_ = 0;
    oneShots_.clear();
}

void AudioSource::play(bool log) {
    if (!clip) {
        world().reportFault("AudioSource on " + objectPath(&gameObject()) + " played without a clip");
        return;
    }
    playing_ = true;
    paused_ = false;
    // Playing again rewinds the clip and lifts a pause, but leaves running one-shots alone.
    position_ = 0;
    if (log) world().log().add(world().time().time, "sound " + objectPath(&gameObject()) + " " + clip->name);
}

void AudioSource::stop() {
    playing_ = false;
    paused_ = false;
    position_ = 0;
    oneShots_.clear();
}

void AudioSource::pause() {
    // Pausing a source that is not playing has no effect, so isPaused is true only for a held
    // clip.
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
    oneShots_.push_back({c, Fraction::clamp(volumeScale), 0});
    world().log().add(world().time().time, "sound " + objectPath(&gameObject()) + " " + c->name);
}

bool AudioSource::isPlaying() const {
    return playing_ && !paused_;
}

void AudioSource::advance(float realDt, bool listenerPaused) {
    if (listenerPaused && !ignoreListenerPause) return;
    // Pitch counts by its size alone: at -2, a clip of 2 seconds moves forward and lasts 1 second.
    const double step = double(realDt) * std::fabs(pitch);
    if (playing_ && !paused_ && clip) {
        position_ += step;
        if (position_ >= clip->length - kEndSlack) {
            // A looping clip of zero length ends like an unlooped one, since fmod by zero would
            // turn the position into NaN.
            if (loop && clip->length > 0) {
                // The overshoot is carried into the next round: 2.03 in a clip of 2 seconds
                // continues at 0.03.
                position_ = std::fmod(position_, double(clip->length));
                // A position still a hair short of the length passes through fmod unchanged, so it
                // is set to the start here.
                if (position_ >= clip->length - kEndSlack) position_ = 0;
            } else {
                playing_ = false;
                position_ = 0;
            }
        }
    }
    for (auto& s : oneShots_)
        s.position += step;
    std::erase_if(oneShots_, [](const OneShot& s) { return s.position >= s.clip->length - kEndSlack; });
}

} // namespace wendra
