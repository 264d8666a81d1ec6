#pragma once
// The volume at the car's side: only while Wendra stands in it can she take a player hiding in
// the car out of it.
#include "platform/core/Component.h"

namespace wendra {

class EnemyAIWendra;

class wendraStandCarTrigger : public Component {
    WENDRA_COMPONENT(wendraStandCarTrigger)
public:
    void describe(Fields& f) override;
    void onTriggerStay(Collider& other) override;
    void onTriggerExit(Collider& other) override;

    Ref<EnemyAIWendra> wendra;
};

} // namespace wendra
