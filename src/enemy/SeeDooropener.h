#pragma once
// The player's eye for a hidden door opener: looking straight at the panel that hides it, from
// closer than kReach, shows its button; looking at a bare wall or into the open hides it again.
// Anything else in view (the button itself, a door) leaves it as it is.
#include "platform/core/Component.h"
#include "platform/core/GameObject.h"

namespace wendra {

class SeeDooropener : public Component {
    WENDRA_COMPONENT(SeeDooropener)
public:
    void describe(Fields& f) override;
    void update(float dt) override;

    Ref<Transform> yellowRay1;     // where the ray starts and the way it points
    Ref<GameObject> hitDoorButton; // the opener's button

    static constexpr float kReach = 4; // m
    static constexpr const char* kPanelTag = "dooropener";
};

} // namespace wendra
