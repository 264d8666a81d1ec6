#pragma once
// Where a sound is heard from and how it reaches the ear: its place seen from the listener, how
// far it carries, what the walls and floors between make of it and the kind of room it rings in.
// Pure functions over plain values, so the desktop's device and the tests read the same answers;
// AudioSpatializer feeds them with what the physics world says stands in the way.
#include "platform/core/Math.h"

#include <array>

namespace wendra {

// What a line from the ear to a sound passes through.
struct Obstruction {
    int walls = 0;  // upright surfaces: walls, closed doors, furniture
    int floors = 0; // level ones: the slabs between storeys
    bool operator==(const Obstruction&) const = default;
};

// Rooms by the way they ring; the device gives each its own reverb.
enum class RoomKind { Outdoors, Small, Room, Corridor, Hall };
inline constexpr int kRoomKinds = 5;
const char* roomKindName(RoomKind kind);

struct SpatialListener {
    Vec3 position{0};
    Quat rotation{1, 0, 0, 0};
    Vec3 velocity{0};
};

// One sound as the device is to play it.
struct SpatialVoice {
    bool positioned = false; // false: at the ear, untouched by distance, walls or rooms
    // Relative to the listener in the device's axes: x to the right, y up, -z straight ahead.
    Vec3 position{0};
    Vec3 velocity{0};
    float minDistance = 1, maxDistance = 25;
    float gain = 1;   // volume times what the walls take, before the distance
    float gainHF = 1; // what is left of the highs: 1 in open air
    RoomKind room = RoomKind::Room;
};

class SpatialSound {
public:
    // What each wall and floor crossed takes off a sound. A floor is a thicker, denser slab
    // than a partition, so it dulls more.
    static constexpr float kWallGain = 0.63f, kWallGainHF = 0.3f;
    static constexpr float kFloorGain = 0.5f, kFloorGainHF = 0.2f;
    // Past this many of each, the sound is as dulled as it gets: still there, never gone.
    static constexpr int kMostCounted = 3;
    // Moving faster than this is a warp (a respawn, a script's place), not a motion to shift pitch.
    static constexpr float kFastestMotion = 15.0f;

    struct Muffling {
        float gain = 1, gainHF = 1;
    };
    static Muffling muffling(const Obstruction& o);

    // The inverse distance model clamped to the source's min and max distance: whole within the
    // min, halved at twice it, and no quieter past the max than at it.
    static float inverseDistanceClamped(float distance, float minDistance, float maxDistance);

    // A point in the world as the listener hears it, in the device's axes.
    static Vec3 toListener(const SpatialListener& l, Vec3 point);
    static Vec3 velocityToListener(const SpatialListener& l, Vec3 velocity);

    // blend 0 plays at the ear as music does; 1 is wholly in the world, and in between the sound
    // is drawn toward the ear and spared the walls in that share. `muffled` is what the walls
    // between take (muffling() of them, or on its way there).
    static SpatialVoice place(const SpatialListener& l, Vec3 position, Vec3 velocity, float blend,
                              float minDistance, float maxDistance, Muffling muffled, RoomKind room,
                              float volume);

    // How far a point sees along +x, -x, +y, -y, +z, -z before something solid (infinity where
    // nothing is met within the probe's reach) tells the room it stands in.
    using Reach = std::array<float, 6>;
    static constexpr float kProbeReach = 30.0f;
    static RoomKind roomFrom(const Reach& reach);
};

} // namespace wendra
