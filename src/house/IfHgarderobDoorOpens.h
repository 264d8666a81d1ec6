#pragma once
// The wardrobe's right wing: opening it opens the left one with it and lets the player out, at
// full speed again; the left wing's creak is the one heard.
#include "platform/core/Assets.h"
#include "platform/core/Component.h"

namespace wendra {

class FPSControllerNEW;

class IfHgarderobDoorOpens : public Component {
    WENDRA_COMPONENT(IfHgarderobDoorOpens)
public:
    void describe(Fields& f) override;
    void update(float dt) override;

    Ref<GameObject> gardeDoorV; // the other wing
    Ref<GameObject> doorButton;
    Ref<GameObject> nos; // the second pursuer, told the player is out once it is in the house
    Ref<GameObject> doorV, doorH;
    bool doorsClosed = false; // the player is shut in
    Ref<FPSControllerNEW> player;

    static constexpr float kSidestepSpeed = 6.0f, kForwardSpeed = 8.0f; // m/s stepping out
};

} // namespace wendra
