#pragma once
// The spot by the window from which the player can climb back in: standing there lets the door
// button work the window.
#include "platform/core/Component.h"

namespace wendra {

class CanJumpIn : public Component {
    WENDRA_COMPONENT(CanJumpIn)
public:
    void describe(Fields& f) override;
    void onTriggerEnter(Collider& other) override;
    void onTriggerExit(Collider& other) override;

    Ref<GameObject> player; // carries openDoors
};

} // namespace wendra
