#pragma once
// The listener (global pause and volume) and free-standing one-off sounds at a point.
#include "platform/core/Assets.h"
#include "platform/core/Math.h"

namespace wendra {

class World;
class GameObject;

class AudioSystem {
public:
    explicit AudioSystem(World& world) : world_(world) {}

    bool listenerPaused = false;
    float listenerVolume = 1; // 0..1

    void setListenerPaused(bool paused) { listenerPaused = paused; }
    void setListenerVolume(float v) { listenerVolume = v < 0 ? 0 : (v > 1 ? 1 : v); }

    // A temporary object with a source that plays the clip once and removes itself.
    GameObject* playClipAtPoint(const AudioClipRef& clip, Vec3 position, float volume = 1);

private:
    World& world_;
};

} // namespace wendra
