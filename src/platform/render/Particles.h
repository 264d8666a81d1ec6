#pragma once
// A particle effect (steam, sparks, the orb's glow). Headless it keeps whether it emits; the
// desktop makes the particles from the same fields.
#include "platform/core/Component.h"

namespace wendra {

class Particles : public Component {
    WENDRA_COMPONENT(Particles)
public:
    void describe(Fields& f) override;

    bool emitting = true;   // new particles appear while on; switched by play / stop too
    float rate = 10;        // particles per second
    float lifetime = 1;     // seconds each particle lives
    float startSize = 0.1f; // metres
    float startSpeed = 1;   // metres per second
    Color color{1, 1, 1, 1};

    void play() { emitting = true; }
    // Stops making particles; the ones already made live out their lifetime.
    void stop() { emitting = false; }
    // Emitting and shown: what the desktop draws new particles for.
    bool isEmitting() const { return emitting && isActiveAndEnabled(); }
};

} // namespace wendra
