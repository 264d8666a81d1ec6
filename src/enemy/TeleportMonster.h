#pragma once
// A volume that moves the second pursuer ahead of the player: walking in while it has lost the
// player puts it at another place, out of sight, ready to meet them there.
#include "platform/core/Component.h"
#include "platform/core/GameObject.h"

namespace wendra {

class AIfollow;

class TeleportMonster : public Component {
    WENDRA_COMPONENT(TeleportMonster)
public:
    void describe(Fields& f) override;
    void onTriggerEnter(Collider& other) override;

    // The pursuer; empty until the second pursuer comes into the house, and then nothing moves.
    Ref<AIfollow> monster;
    Ref<Transform> teleportPoint; // where it is put
};

} // namespace wendra
