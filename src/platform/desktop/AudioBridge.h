#pragma once
// From the game's audio model to the mixer's targets: every shown source's clip and one-shots,
// with its volume, loop and pause, the listener's pause and volume, and for positioned sounds
// their place seen from the main camera: as pan and distance fall-off for the stereo mixer, and
// as a point around the listener, muffling and room for the spatial one.
#include "platform/core/Math.h"
#include "platform/desktop/MixEngine.h"

#include <vector>

namespace wendra {

class World;
class SceneTracker;
class ClipBank;
class AudioSource;
class AudioSpatializer;

class AudioBridge {
public:
    struct Listener {
        Vec3 position{0};
        Quat rotation{1, 0, 0, 0};
        bool present = false; // no camera: everything is heard flat
    };
    static Listener listener(World& world, const SceneTracker& tracker);

    // Loudness from distance between the source's min and max distance, 1 inside min.
    static float distanceGain(float distance, float minDistance, float maxDistance);
    // -1 hard left .. 1 hard right, by the listener's right-hand side.
    static float pan(const Listener& l, Vec3 position);

    // With a spatializer, positioned sounds are also muffled by what stands between them and
    // the listener and carry the room they are in (realDt: the frame's real time, for motion).
    static std::vector<MixEngine::Target> targets(World& world, const SceneTracker& tracker, ClipBank& clips,
                                                  AudioSpatializer* spatializer = nullptr, float realDt = 0);
};

} // namespace wendra
