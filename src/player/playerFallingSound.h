#pragma once
// The wind of a long fall: it swells while the player drops through an armed fall and dies
// away once they are on the ground, through the source on this object.
#include "platform/audio/AudioSource.h"
#include "platform/core/Component.h"

namespace wendra {

class playerFallingSound : public Component {
    WENDRA_COMPONENT(playerFallingSound)
public:
    void describe(Fields& f) override;
    void start() override;
    void update(float dt) override;

    AudioClipRef fallWindSound;
    bool soundPlaying = false;
    bool fadingSound = false; // swelling toward full volume

    void playerFalling();
    void playerFallingNot();

    static constexpr float kSwellRate = 2.2f; // volume per second
    static constexpr float kDieRate = 2.0f;   // volume per second

private:
    Ref<AudioSource> source_;
};

} // namespace wendra
