#pragma once
// What the physics world says of each sound the listener could hear: the walls and floors a ray
// from the ear to it crosses, the kind of room it stands in, and how fast it moves. Rays cost,
// so each sound is cast again only every few frames, the sounds taking turns, save one that has
// just begun, which is cast at once so that a slam behind a wall is muffled from its first
// sample. The muffling glides toward each new finding (a door swinging open lifts it over a
// moment, not in a jump).
#include "platform/audio/SpatialSound.h"

#include <cstdint>
#include <unordered_map>
#include <vector>

namespace wendra {

class World;
class GameObject;
class AudioSource;

class AudioSpatializer {
public:
    // Frames between two casts of one sound's ray.
    int framesBetweenCasts = 6;
    // The muffling's time constant: seconds to go two thirds of the way to what the last ray found.
    float muffleGlide = 0.12f;
    // A sound that has moved this far since its room was probed is probed again (metres).
    float reprobeDistance = 1.5f;

    // Every solid collider the line from the ear to the sound enters; the colliders of the
    // sound's own object, of the objects above it and of those below it are its body, not a
    // wall, and so is whatever the line meets within `kOwnReach` of the sound.
    static Obstruction between(World& world, Vec3 ear, Vec3 sound, const GameObject* source = nullptr);
    static constexpr float kOwnReach = 0.25f;
    // The kind of room a point stands in, from six rays along the axes.
    static RoomKind roomAt(World& world, Vec3 point, const GameObject* source = nullptr);

    struct Heard {
        Obstruction obstruction;
        RoomKind room = RoomKind::Room;
        SpatialSound::Muffling muffling; // as it glides
        Vec3 velocity{0};
    };
    // Once a frame with the sounds that play in the world and the listener's place; realDt is
    // the frame's real time. Sounds no longer passed are forgotten.
    void update(World& world, const SpatialListener& listener, const std::vector<const AudioSource*>& playing,
                float realDt);
    // What was found for a source passed to the last update, or null.
    const Heard* heard(const AudioSource& source) const;
    Vec3 listenerVelocity() const { return listenerVelocity_; }
    // How many times a sound's ray has been cast since the spatializer was made.
    std::uint64_t casts() const { return casts_; }

private:
    struct Track {
        Heard heard;
        SpatialSound::Muffling target;
        Vec3 lastPosition{0}, probedAt{0};
        std::uint64_t castFrame = 0, seenFrame = 0;
        bool probed = false;
    };
    void cast(World& world, const SpatialListener& l, const AudioSource& s, Track& t);

    std::unordered_map<const void*, Track> tracks_;
    std::uint64_t frame_ = 0;
    Vec3 lastListener_{0};
    Vec3 listenerVelocity_{0};
    bool hasListener_ = false;
    std::uint64_t casts_ = 0;
};

} // namespace wendra
