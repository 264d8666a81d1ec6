#pragma once
// The edge of the plank lying over the hole: the player walks over it rather than catching on it.
#include "platform/core/Component.h"

namespace wendra {

class plankaHitSpot : public Component {
    WENDRA_COMPONENT(plankaHitSpot)
public:
    void onTriggerEnter(Collider& other) override;
};

} // namespace wendra
