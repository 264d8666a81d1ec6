#pragma once
// The house music under a hunt: while Wendra hunts it fades away, and it comes back to 0.3 once
// she gives up. The hunt controller drives the flags.
#include "platform/audio/AudioSource.h"
#include "platform/core/Component.h"

namespace wendra {

class fadeMusic : public Component {
    WENDRA_COMPONENT(fadeMusic)
public:
    void describe(Fields& f) override;
    void start() override;
    void update(float dt) override;

    AudioClipRef Music, BookMusic; // scene data
    float volume = 0;              // scene data
    bool fading = false;           // scene data
    bool playMusic = false;
    bool musicOn = false;
    bool momHunting = false;
    bool stopFade = false;

    static constexpr float kRate = 0.2f;
    static constexpr float kFull = 0.3f;

private:
    Ref<AudioSource> source_;
};

} // namespace wendra
