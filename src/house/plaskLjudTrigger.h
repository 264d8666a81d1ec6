#pragma once
// A splash where the player steps into water: once per wading in, and the volume goes a second
// later until something shows it again.
#include "platform/core/Assets.h"
#include "platform/core/Component.h"

namespace wendra {

class plaskLjudTrigger : public Component {
    WENDRA_COMPONENT(plaskLjudTrigger)
public:
    void describe(Fields& f) override;
    void onTriggerEnter(Collider& other) override;
    Routine splashed();

    bool ljudSpelats = false; // the splash is playing
    AudioClipRef plaskljud;

    static constexpr float kHideSeconds = 1;
};

} // namespace wendra
