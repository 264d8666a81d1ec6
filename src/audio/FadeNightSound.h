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

    static constexpr float kFull = 0.4f;    // the night outside
    static constexpr float kMurmur = 0.15f; // lowering stops once below this, indoors
    static constexpr float kRise = 0.4f;    // volume per second, going out
    static constexpr float kFall = 0.4f;    // and coming in
    static constexpr float kDawn = 0.05f;   // from the start of a day

private:
    Ref<AudioSource> source_;
};

} // namespace wendra
