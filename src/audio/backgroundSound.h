#pragma once
// An ambience bed that fades rather than starts and stops: callers raise fadeUp or fadeDown and
// the volume of the source on this object moves 0.3 a second, up to 0.1 or down to silence.
#include "platform/audio/AudioSource.h"
#include "platform/core/Component.h"

namespace wendra {

class backgroundSound : public Component {
    WENDRA_COMPONENT(backgroundSound)
public:
    void describe(Fields& f) override;
    void start() override;
    void update(float dt) override;

    bool fadeUp = false;
    bool fadeDown = false;
    AudioClipRef knappLjud; // a button click

    void buttonClick();

    static constexpr float kRate = 0.3f;    // volume per second
    static constexpr float kCeiling = 0.1f; // an ambience never fades up beyond this

private:
    Ref<AudioSource> source_;
};

} // namespace wendra
