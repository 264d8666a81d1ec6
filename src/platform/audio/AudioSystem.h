#pragma once
// The listener (global pause and volume) and free-standing one-off sounds at a point.
#include "platform/core/Assets.h"
#include "platform/core/Math.h"
#include "platform/ui/Fraction.h"

namespace wendra {

class World;
class GameObject;

class AudioSystem {
public:
    explicit AudioSystem(World& world) : world_(world) {}

    // Holds every source that does not ignore the pause where it is, one-shots included.
    bool listenerPaused = false;
    Fraction listenerVolume = 1; // scales everything the mixer plays

    void setListenerPaused(bool paused) { listenerPaused = paused; }
    void setListenerVolume(float v) { listenerVolume = v; }

    // A temporary object "One shot audio" at the point with a source that plays the clip once
    // (logged as "oneshot CLIP at (x, y, z)") and removes itself when the clip is over.
    GameObject* playClipAtPoint(const AudioClipRef& clip, Vec3 position, float volume = 1);

private:
    World& world_;
};

} // namespace wendra
