#pragma once
// Music that starts with its scene and fades one step each time a caller asks, once a frame.
#include "platform/audio/AudioSource.h"
#include "platform/core/Component.h"

namespace wendra {

class PlayMusic : public Component {
    WENDRA_COMPONENT(PlayMusic)
public:
    void describe(Fields& f) override;
    void start() override;

    AudioClipRef screenSound; // scene data
    float volume = 0;         // scene data
    bool fading = false;      // scene data

    void fadeUp();
    void fadeDown();
    void stopAudio();

    static constexpr float kRate = 0.2f; // volume per second of frame time

private:
    Ref<AudioSource> source_;
};

} // namespace wendra
