/*
 * Runs an image's fade: crossFadeAlpha records the end points and the clock, and advanceFade moves
 * the factor frame by frame until it lands on the target.
 */
#include "platform/ui/Image.h"

#include "platform/core/GameObject.h"
#include "platform/core/Registry.h"

#include <algorithm>

namespace wendra {

WENDRA_REGISTER_COMPONENT(Image);

void Image::describe(Fields& f) {
    WENDRA_FIELDS(f, sprite, color, fillAmount, fillMethod);
    f.prop("alpha", [this] { return Value(alpha()); });
}

void Image::crossFadeAlpha(float alpha, float duration, bool ignoreTimeScale) {
    float target = Fraction::clamp(alpha);
    // A zero, negative or NaN duration would spoil the division in advanceFade, so it takes the
    // jump too.
    if (!gameObject().activeInHierarchy() || !(duration > 0)) {
        fade_ = target;
        fadeActive_ = false;
        return;
    }
    fadeFrom_ = fade_;
    fadeTo_ = target;
    fadeDuration_ = duration;
    fadeElapsed_ = 0;
    fadeRealTime_ = ignoreTimeScale;
    fadeActive_ = fadeFrom_ != fadeTo_;
}

void Image::advanceFade(float dt, float realDt) {
    if (!fadeActive_) return;
    fadeElapsed_ += fadeRealTime_ ? realDt : dt;
    // Fading 1 to 0 over 2 seconds, 0.5 elapsed gives t 0.25 and a factor of 0.75.
    float t = std::min(fadeElapsed_ / fadeDuration_, 1.0f);
    fade_ = fadeFrom_ + (fadeTo_ - fadeFrom_) * t;
    if (t >= 1) {
        fade_ = fadeTo_;
        fadeActive_ = false;
    }
}

} // namespace wendra
