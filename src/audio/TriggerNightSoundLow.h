#pragma once
// Coming back inside lowers the night's sound.
#include "platform/core/Component.h"

namespace wendra {

class TriggerNightSoundLow : public Component {
    WENDRA_COMPONENT(TriggerNightSoundLow)
public:
    void describe(Fields& f) override;
    void onTriggerEnter(Collider& other) override;
    Ref<GameObject> nightSoundHolder; // carries FadeNightSound
};

} // namespace wendra
