#pragma once
// The teddy bear's tune: fades in to 0.7 while it is wanted, out at 0.1 a second when not, and
// out slowly (0.05 a second) after a capture.
#include "platform/audio/AudioSource.h"
#include "platform/core/Component.h"

namespace wendra {

class fadeUpDownTeddyMusic : public Component {
    WENDRA_COMPONENT(fadeUpDownTeddyMusic)
public:
    void describe(Fields& f) override;
    void start() override;
    void update(float dt) override;

    bool playerCaught = false;
    bool startFade = false;
    bool musicOn = false;
    bool startMusic = false;
    bool stopMusic = false; // scene data
    float volume = 0;       // scene data

private:
    Ref<AudioSource> source_;
};

} // namespace wendra
