#pragma once
// The forest heard from the garden: on for thirty seconds from each time the player walks in.
#include "platform/core/Component.h"

namespace wendra {

class triggerForestSound : public Component {
    WENDRA_COMPONENT(triggerForestSound)
public:
    void describe(Fields& f) override;
    void onTriggerEnter(Collider& other) override;

    Ref<GameObject> soundHolder;
    static constexpr float kSeconds = 30;

private:
    Routine silenceLater();
};

} // namespace wendra
