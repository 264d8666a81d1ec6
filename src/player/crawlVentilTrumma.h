#pragma once
// The ventilation duct: going in takes the player out of Wendra's sight (her eyes shut until
// they come out) and the crouch button away.
#include "platform/core/Component.h"

namespace wendra {

class EnemyAIWendra;

class crawlVentilTrumma : public Component {
    WENDRA_COMPONENT(crawlVentilTrumma)
public:
    void describe(Fields& f) override;
    void onTriggerEnter(Collider& other) override;
    void onTriggerExit(Collider& other) override;

    Ref<EnemyAIWendra> wendra;
    Ref<GameObject> wendraEyes; // her eye sensor, hidden while the player is inside
    Ref<GameObject> crouchButton;
};

} // namespace wendra
