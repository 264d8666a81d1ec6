#pragma once
// The playback of one clip on one Animation: where it is, how fast it goes and how much of the
// pose it owns. Game code keeps references to these (anim["Walk"].speed = 0.9f); they live as
// long as their Animation.
#include "platform/core/Assets.h"

#include <string>

namespace wendra {

class AnimationState {
public:
    AnimationState() = default;
    explicit AnimationState(AnimationClipRef clip);

    const std::string& name() const;
    const AnimationClip& clip() const;
    float length() const { return clip_ ? clip_->length : 0; }
    bool playing() const { return playing_; }

    // Seconds into the clip. Looping clips count on past the length (normalised time then
    // tells the loops); set while stopped, the next play starts from here.
    double time() const { return time_; }
    void setTime(double t);
    float normalizedTime() const;
    void setNormalizedTime(float t);

    float speed = 1;  // playback rate; negative plays backwards toward time 0
    float weight = 0; // share of the pose while blending, 0..1
    WrapMode wrapMode = WrapMode::Once;

    // The clip time the pose is sampled at, after wrapping.
    double sampleTime() const;

private:
    friend class Animation;
    AnimationClipRef clip_;
    double time_ = 0;
    bool playing_ = false;
    bool timeSet_ = false;   // placed by the game while stopped
    bool startEdge_ = false; // events at the starting time have yet to fire
    float fadeTarget_ = 1;
    float fadeRate_ = 0; // weight per second while cross-fading; 0 when not fading
};

} // namespace wendra
