#pragma once
// Small instruments for building and checking scenes: a trigger volume that counts what
// passes through it, and a walker that drives a capsule toward a point at a speed. Both are
// plain fields, so scenario scripts and the developer console can read and steer them.
#include "platform/core/Component.h"

namespace wendra {

class Collider;

class TriggerProbe : public Component {
    WENDRA_COMPONENT(TriggerProbe)
public:
    void describe(Fields& f) override;
    void onTriggerEnter(Collider& other) override;
    void onTriggerStay(Collider& other) override;
    void onTriggerExit(Collider& other) override;

    int enters = 0, stays = 0, exits = 0;
    int inside = 0;        // colliders inside now
    Ref<GameObject> last;  // the last one to enter or leave
    bool logEvents = true; // "trigger <this> enter|exit <other>" in the event log
};

// Walks the CharacterMover on its object toward a target each fixed step, with gravity, and
// stops within a distance: a stand-in for a player's hands in tests and demos.
class MoverWalker : public Component {
    WENDRA_COMPONENT(MoverWalker)
public:
    void describe(Fields& f) override;
    void fixedUpdate(float dt) override;

    Ref<Transform> target;
    float speed = 3;         // m/s along the ground
    float stopWithin = 0.2f; // m, measured flat
    bool arrived = false;
    float fallSpeed = 0; // m/s, grows with gravity while in the air
};

} // namespace wendra
