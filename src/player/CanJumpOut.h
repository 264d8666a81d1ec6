#pragma once
// The spot by the window from which the player can climb out: standing there lets the door
// button work the window.
#include "platform/core/Component.h"

namespace wendra {

class openDoors;

class CanJumpOut : public Component {
    WENDRA_COMPONENT(CanJumpOut)
public:
    void describe(Fields& f) override;
    void onTriggerEnter(Collider& other) override;
    void onTriggerExit(Collider& other) override;

    Ref<openDoors> player; // the door button's ray, which works the window from here
};

} // namespace wendra
