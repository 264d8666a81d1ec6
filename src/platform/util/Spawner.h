#pragma once
// Copies a template at a point when told to: effects, markers and props that appear on cue.
#include "platform/core/Component.h"

namespace wendra {

class Spawner : public Component {
    WENDRA_COMPONENT(Spawner)
public:
    void describe(Fields& f) override;

    Ref<GameObject> prefab; // the template to copy
    Ref<Transform> at;      // where; this object's own transform when empty
    Ref<Transform> parent;  // optional parent of the copies
    int spawned = 0;        // copies made so far
    Ref<GameObject> last;   // the newest copy

    void spawn();
    void destroyLast();
};

// Removes its object after a number of seconds of scaled time from when it is enabled.
class DestroyAfter : public Component {
    WENDRA_COMPONENT(DestroyAfter)
public:
    void describe(Fields& f) override { WENDRA_FIELDS(f, seconds); }
    void onEnable() override;
    float seconds = 1;
};

// Loads a scene after a delay of scaled time: a splash or a title card moving on by itself.
class LoadSceneAfter : public Component {
    WENDRA_COMPONENT(LoadSceneAfter)
public:
    void describe(Fields& f) override { WENDRA_FIELDS(f, scene, seconds); }
    void start() override { startRoutine(wait()); }
    std::string scene;
    float seconds = 1;

private:
    Routine wait();
};

} // namespace wendra
