#pragma once
// A hearing zone: a spot where the player cannot help making a noise (a creaking board, a
// doorway whose threshold knocks). Walking into it calls Wendra to it: she drops her search and
// goes to a fresh noise marker left at the zone, and the zone sounds.
#include "platform/core/Assets.h"
#include "platform/core/Component.h"

namespace wendra {

class EnemyAIWendra;

class WendraHear : public Component {
    WENDRA_COMPONENT(WendraHear)
public:
    void describe(Fields& f) override;
    void onTriggerEnter(Collider& other) override;

    Ref<EnemyAIWendra> Wendra;
    Ref<Transform> spawnObject; // the marker's template, copied at the zone
    AudioClipRef PlayerLjud;    // the noise the player makes here, once per marker
};

} // namespace wendra
