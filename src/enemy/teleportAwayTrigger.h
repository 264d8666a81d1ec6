#pragma once
// A volume the second pursuer may not pass: walking into it sends it back to a place of its own.
#include "platform/core/Component.h"
#include "platform/core/GameObject.h"

namespace wendra {

class teleportAwayTrigger : public Component {
    WENDRA_COMPONENT(teleportAwayTrigger)
public:
    void describe(Fields& f) override;
    void onTriggerEnter(Collider& other) override;

    Ref<Transform> teleportPointNOS; // where it is sent
    // The pursuer; empty until the second pursuer comes into the house, and nothing tagged
    // "Maniac" walks in before then.
    Ref<GameObject> NOS;
};

} // namespace wendra
