#pragma once
// The crawl hole: while the player is in it Wendra cannot see or reach them, and the crouch
// button stays away. Leaving ends the hiding, whatever else had set it.
#include "platform/core/Component.h"

namespace wendra {

class EnemyAIWendra;

class crawlHoleTrigger : public Component {
    WENDRA_COMPONENT(crawlHoleTrigger)
public:
    void describe(Fields& f) override;
    void onTriggerStay(Collider& other) override;
    void onTriggerExit(Collider& other) override;

    Ref<EnemyAIWendra> wendra;
    Ref<GameObject> wendraEyes; // not used by the hole
    Ref<GameObject> crouchButton;
};

} // namespace wendra
