/*
 * Answers questions about one clip's playback position: its name and length, its progress and the
 * time to sample. The stored time is left unwrapped, and wrapping is worked out on each request.
 */
#include "platform/animation/AnimationState.h"

#include <cmath>

namespace wendra {

// Needs a non-null clip. wrapMode is declared before clip_, so it is initialised before the move
// empties the parameter.
AnimationState::AnimationState(AnimationClipRef clip) : wrapMode(clip->wrap), clip_(std::move(clip)) {}

const std::string& AnimationState::name() const {
    static const std::string none;
    return clip_ ? clip_->name : none;
}

const AnimationClip& AnimationState::clip() const {
    static const AnimationClip none{};
    return clip_ ? *clip_ : none;
}

void AnimationState::setTime(double t) {
    time_ = t;
    if (!playing_) timeSet_ = true;
}

float AnimationState::normalizedTime() const {
    float len = length();
    return len > 0 ? float(time_ / len) : 0;
}

void AnimationState::setNormalizedTime(float t) {
    setTime(double(t) * length());
}

// With length 2, time 3 samples at 1 in both Loop (3 - 2) and PingPong (4 - 3).
double AnimationState::sampleTime() const {
    double len = length();
    if (len <= 0) return 0;
    switch (wrapMode) {
    case WrapMode::Loop: {
        // fmod keeps the sign of the time: at length 2, -0.5 stays -0.5 and becomes 1.5.
        double r = std::fmod(time_, len);
        return r < 0 ? r + len : r;
    }
    case WrapMode::PingPong: {
        double r = std::fmod(time_, 2 * len);
        if (r < 0) r += 2 * len;
        return r <= len ? r : 2 * len - r;
    }
    case WrapMode::Once:
    case WrapMode::ClampForever:
        break;
    }
    return time_ < 0 ? 0 : (time_ > len ? len : time_);
}

} // namespace wendra
