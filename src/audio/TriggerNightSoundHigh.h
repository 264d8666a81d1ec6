#pragma once
// Walking out into the night raises its sound.
#include "audio/FadeNightSound.h"
#include "platform/core/Component.h"

namespace wendra {

class TriggerNightSoundHigh : public Component {
    WENDRA_COMPONENT(TriggerNightSoundHigh)
public:
    void describe(Fields& f) override;
    void onTriggerEnter(Collider& other) override;
    Ref<FadeNightSound> nightSoundHolder;
};

} // namespace wendra
