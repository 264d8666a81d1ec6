#pragma once
// A hiding zone: a corner she does not look into. The player standing in it hides from her sight.
#include "platform/core/Component.h"

namespace wendra {

class EnemyAIWendra;

class gardeTrigger : public Component {
    WENDRA_COMPONENT(gardeTrigger)
public:
    void describe(Fields& f) override;
    void onTriggerEnter(Collider& other) override;
    void onTriggerExit(Collider& other) override;

    Ref<EnemyAIWendra> wendra;
};

} // namespace wendra
