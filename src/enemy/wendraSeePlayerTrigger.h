#pragma once
// The close sight volume around Wendra. A player who has come close enough to touch her is seen
// whichever way she faces: close by, she hears the breath and feels the floor give.
#include "platform/core/Component.h"

namespace wendra {

class EnemyAIWendra;

class wendraSeePlayerTrigger : public Component {
    WENDRA_COMPONENT(wendraSeePlayerTrigger)
public:
    void describe(Fields& f) override;
    void onTriggerStay(Collider& other) override;
    void onTriggerExit(Collider& other) override;

    Ref<EnemyAIWendra> wendra; // told that she sees the player

private:
    void sense(Collider& other);
};

} // namespace wendra
