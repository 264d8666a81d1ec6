#pragma once
// A crawl space: while the player is in it Wendra takes them for hidden and out of her reach,
// step after step, whatever else has said otherwise in between.
#include "platform/core/Component.h"

namespace wendra {

class EnemyAIWendra;

class hideTrigger : public Component {
    WENDRA_COMPONENT(hideTrigger)
public:
    void describe(Fields& f) override;
    void onTriggerStay(Collider& other) override;
    void onTriggerExit(Collider& other) override;

    Ref<EnemyAIWendra> wendra;
    Ref<GameObject> wendraEye; // not used by the space
};

} // namespace wendra
