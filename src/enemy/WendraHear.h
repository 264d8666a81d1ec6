#pragma once
// A hearing zone: a spot where the player cannot help making a noise (a creaking board, a
// doorway whose threshold knocks). Walking into it calls Wendra to it: she drops her search and
// goes to a fresh noise marker left at the zone, and the zone sounds.
//
// Markers are shared with every other noise of the house, and Wendra goes to the one named
// kMarker. A newer noise renames the current marker kOldMarker and removes it half a second
// later, so that she has turned to the new one first; with only an old marker left, the zone
// clears it away and makes no noise of its own that time.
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

    static constexpr const char* kMarker = "TempNavObjects(Clone)";
    static constexpr const char* kOldMarker = "TempNavObjects(Clone)Old";
    static constexpr float kOldMarkerSeconds = 0.5f; // s the previous marker outlives a new one
};

} // namespace wendra
