#pragma once
// The wardrobe's left wing: opening it opens the right one with it and lets the player out, at
// full speed again.
#include "platform/core/Assets.h"
#include "platform/core/Component.h"

namespace wendra {

class FPSControllerNEW;

class IfgarderobDoorOpens : public Component {
    WENDRA_COMPONENT(IfgarderobDoorOpens)
public:
    void describe(Fields& f) override;
    void update(float dt) override;

    Ref<GameObject> gardeDoorH; // the other wing
    Ref<GameObject> doorButton;
    Ref<GameObject> nos; // the second pursuer, told the player is out once it is in the house
    Ref<GameObject> doorV, doorH;
    bool doorsClosed = false; // the player is shut in
    Ref<FPSControllerNEW> player;
    AudioClipRef gardeDoorsOpen;

    static constexpr float kSidestepSpeed = 6.0f, kForwardSpeed = 8.0f; // m/s stepping out
};

} // namespace wendra
