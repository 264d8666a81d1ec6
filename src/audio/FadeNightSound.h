#pragma once
// The night outside: fades in slowly from the start of a day, rises to 0.4 when the player goes
// out and falls to a murmur when they come in.
#include "platform/audio/AudioSource.h"
#include "platform/core/Component.h"

namespace wendra {

class FadeNightSound : public Component {
    WENDRA_COMPONENT(FadeNightSound)
public:
    void describe(Fields& f) override;
    void start() override;
    void update(float dt) override;

    AudioClipRef nightSound; // scene data
    float volume = 0;        // scene data
    bool fading = false;     // scene data
    bool soundLow = false;
    bool soundHigh = false;
    bool gameStart = false; // set when the scene starts

    void fadeUp() { soundHigh = true; }
    void fadeDown() { soundLow = true; }
    void stopAudio();

private:
    Ref<AudioSource> source_;
};

} // namespace wendra
