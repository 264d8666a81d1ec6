#pragma once
// The cell in the cellar as a hiding zone, on while the player is locked in it: she does not
// see a player in there.
#include "platform/core/Component.h"

namespace wendra {

class EnemyAIWendra;

class closePrisonDoorSimple : public Component {
    WENDRA_COMPONENT(closePrisonDoorSimple)
public:
    void describe(Fields& f) override;
    void onTriggerEnter(Collider& other) override;
    void onTriggerExit(Collider& other) override;

    Ref<EnemyAIWendra> wendra;
    Ref<GameObject> prisonDoor; // kept for the scene; nothing reads it
    bool doorClosed = false;    // kept for the scene; nothing reads it
};

} // namespace wendra
