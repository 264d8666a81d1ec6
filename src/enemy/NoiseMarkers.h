#pragma once
// The noise markers of one world: every noise of the house, whoever makes it, leaves Wendra a
// marker at the spot and points her at it.
//
// She goes to the marker named kMarker. A newer noise renames the one before it kOldMarker and
// removes it half a second later, so that she has turned to the new one first. The newest
// marker is held here by reference, not looked up by its name: two noises in the same half
// second each remove the marker they retired, never one that merely bears the same name now,
// and a noise always leaves a marker of its own, whatever old one is still waiting to go.
#include "platform/core/GameObject.h"
#include "platform/core/World.h"

namespace wendra {

class EnemyAIWendra;

class NoiseMarkers : public WorldSystem {
public:
    static constexpr const char* kMarker = "TempNavObjects(Clone)";
    static constexpr const char* kOldMarker = "TempNavObjects(Clone)Old";
    static constexpr float kOldMarkerSeconds = 0.5f; // s the previous marker outlives a new one

    // The world's markers, made on the first noise it hears.
    static NoiseMarkers& of(World& world);

    struct Placed {
        GameObject* marker = nullptr; // the newest marker, just made
        bool retired = false;         // a previous marker was renamed old and is on its way out
    };
    // A copy of the template at the pose becomes the newest marker.
    Placed place(World& world, Transform& templ, Vec3 position, Quat rotation);
    GameObject* newest() const { return newest_.get(); }

    // What she is told by a noise: go to the newest marker now, dropping a search under way.
    // A noise that counts as a fresh alarm lets her safety count restart when she runs to it;
    // one that leaves her search time alone lets a search she resumes keep its time.
    struct Call {
        bool clearSafeTimer = false;
        bool resetSearchTime = true;
    };
    static void call(EnemyAIWendra& wendra, Call how);

private:
    Ref<GameObject> newest_;
};

} // namespace wendra
