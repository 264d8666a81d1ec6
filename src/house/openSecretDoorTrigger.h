#pragma once
// A hidden door that swings open the first time the player steps up to it.
#include "platform/core/Component.h"
#include "platform/core/GameObject.h"

namespace wendra {

class openSecretDoorTrigger : public Component {
    WENDRA_COMPONENT(openSecretDoorTrigger)
public:
    void describe(Fields& f) override;
    void onTriggerEnter(Collider& other) override;

    Ref<GameObject> door, doorljud, doorTrigger;
};

} // namespace wendra
