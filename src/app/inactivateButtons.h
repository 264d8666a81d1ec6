#pragma once
// A place in the house where some play buttons must not show: while the player stands in this
// trigger volume they are kept hidden.
#include "platform/core/Component.h"

namespace wendra {

class inactivateButtons : public Component {
    WENDRA_COMPONENT(inactivateButtons)
public:
    void describe(Fields& f) override;
    void onTriggerStay(Collider& other) override;

    Ref<GameObject> forwardButton;
    Ref<GameObject> backButton;
    Ref<GameObject> startButton;
};

} // namespace wendra
