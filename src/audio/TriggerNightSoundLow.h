#pragma once
// Coming back inside lowers the night's sound.
#include "audio/FadeNightSound.h"
#include "platform/core/Component.h"

namespace wendra {

class TriggerNightSoundLow : public Component {
    WENDRA_COMPONENT(TriggerNightSoundLow)
public:
    void describe(Fields& f) override;
    void onTriggerEnter(Collider& other) override;
    Ref<FadeNightSound> nightSoundHolder;
};

} // namespace wendra
