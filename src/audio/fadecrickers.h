#pragma once
// Crickets that join seven seconds into a scene and grow louder from then on.
#include "platform/audio/AudioSource.h"
#include "platform/core/Component.h"

namespace wendra {

class fadecrickers : public Component {
    WENDRA_COMPONENT(fadecrickers)
public:
    void describe(Fields& f) override;
    void start() override;
    void update(float dt) override;

    float volume = 0; // scene data
    bool startFade = false;

    static constexpr float kDelay = 7;   // seconds before they start
    static constexpr float kRate = 0.2f; // volume per second

private:
    Routine wakeUp();
    Ref<AudioSource> source_;
};

} // namespace wendra
