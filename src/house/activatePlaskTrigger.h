#pragma once
// Where the player comes back towards the water: its splash is made ready again.
#include "platform/core/Component.h"

namespace wendra {

class activatePlaskTrigger : public Component {
    WENDRA_COMPONENT(activatePlaskTrigger)
public:
    void describe(Fields& f) override;
    void onTriggerEnter(Collider& other) override;

    Ref<GameObject> plaskTrigger;
};

} // namespace wendra
