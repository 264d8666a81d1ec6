#pragma once
// A picture on the interface: a sprite, tinted, optionally filled part way (bars, timers), and
// faded in and out. The drawn alpha is the colour's alpha times the fade; game code waits on
// it ("once its alpha is above 0.9"), so alpha() reads the fade as it is this frame.
#include "platform/core/Component.h"
#include "platform/render/EnumField.h"
#include "platform/ui/Fraction.h"

namespace wendra {

enum class FillMethod { Horizontal, Vertical, Radial360 };

template <> struct EnumNames<FillMethod> {
    static constexpr std::pair<FillMethod, std::string_view> entries[] = {
        {FillMethod::Horizontal, "horizontal"},
        {FillMethod::Vertical, "vertical"},
        {FillMethod::Radial360, "radial"}};
};

class Image : public Component {
    WENDRA_COMPONENT(Image)
public:
    void describe(Fields& f) override;

    std::string sprite; // sprite name, "" for a plain rectangle of colour
    Color color{1, 1, 1, 1};
    Fraction fillAmount = 1; // the shown part, 0..1
    FillMethod fillMethod = FillMethod::Horizontal;

    // Fades the drawn alpha from where it is to `alpha` over `duration` seconds of scaled time
    // (real time with ignoreTimeScale). Asked of a hidden object, it jumps to the end at once;
    // hiding the object mid-fade leaves the alpha where the fade had got to.
    void crossFadeAlpha(float alpha, float duration, bool ignoreTimeScale = false);
    float alpha() const { return color.a * fade_; }
    float fadeAlpha() const { return fade_; } // the fade's own factor, 0..1
    bool fading() const { return fadeActive_; }
    void stopFade() { fadeActive_ = false; }

    // Run by the interface system once a frame while the object is shown.
    void advanceFade(float dt, float realDt);

private:
    float fade_ = 1;
    float fadeFrom_ = 1, fadeTo_ = 1, fadeDuration_ = 0, fadeElapsed_ = 0;
    bool fadeActive_ = false, fadeRealTime_ = false;
};

} // namespace wendra
