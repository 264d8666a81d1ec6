#pragma once
// The sensor that ends Wendra's pepper blindness early: shown while she is blind, it goes with
// her, and a player who walks into her wakes every sense she has at once.
#include "platform/core/Component.h"

namespace wendra {

class EnemyAIWendra;
class EnemyEye;

class WendraCloseSensor : public Component {
    WENDRA_COMPONENT(WendraCloseSensor)
public:
    void describe(Fields& f) override;
    void onTriggerEnter(Collider& other) override;

    Ref<EnemyAIWendra> wendra; // her body comes back, her blindness ends
    Ref<EnemyEye> wendraEye;   // her sight, switched off by the blindness
};

} // namespace wendra
