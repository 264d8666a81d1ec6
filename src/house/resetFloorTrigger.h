#pragma once
// Once the player has passed here, the bat shows and this volume and its holder are gone.
#include "platform/core/Component.h"

namespace wendra {

class resetFloorTrigger : public Component {
    WENDRA_COMPONENT(resetFloorTrigger)
public:
    void describe(Fields& f) override;
    void onTriggerEnter(Collider& other) override;

    Ref<GameObject> bats;
    Ref<GameObject> triggerHolder;
};

} // namespace wendra
