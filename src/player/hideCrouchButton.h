#pragma once
// A low space: inside it the crouch button goes away, so that the player cannot stand up
// into the ceiling.
#include "platform/core/Component.h"

namespace wendra {

class hideCrouchButton : public Component {
    WENDRA_COMPONENT(hideCrouchButton)
public:
    void describe(Fields& f) override;
    void onTriggerEnter(Collider& other) override;
    void onTriggerExit(Collider& other) override;

    Ref<GameObject> crouchButton;
};

} // namespace wendra
