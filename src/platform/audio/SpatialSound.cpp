/*
 * Works out how a sound reaches the listener, as arithmetic on the values passed in and with no
 * state kept between calls. muffling turns counted walls and floors into gains, and roomFrom turns
 * six probe distances into a kind of room. place takes both results together with the listener and
 * the source's settings and fills in the voice, using toListener and velocityToListener for the
 * change of axes. Distance is not in the voice's gain; inverseDistanceClamped gives that factor
 * separately.
 */
#include "platform/audio/SpatialSound.h"

#include <algorithm>
#include <cmath>

namespace wendra {

const char* roomKindName(RoomKind kind) {
    switch (kind) {
    case RoomKind::Outdoors:
        return "outdoors";
    case RoomKind::Small:
        return "small";
    case RoomKind::Room:
        return "room";
    case RoomKind::Corridor:
        return "corridor";
    case RoomKind::Hall:
        return "hall";
    }
    return "room";
}

// The losses multiply: two walls and a floor leave 0.63 * 0.63 * 0.5, about 0.2 of the gain, and
// 0.3 * 0.3 * 0.2 = 0.018 of the highs.
SpatialSound::Muffling SpatialSound::muffling(const Obstruction& o) {
    const int walls = std::clamp(o.walls, 0, kMostCounted), floors = std::clamp(o.floors, 0, kMostCounted);
    Muffling m;
    m.gain = std::pow(kWallGain, float(walls)) * std::pow(kFloorGain, float(floors));
    m.gainHF = std::pow(kWallGainHF, float(walls)) * std::pow(kFloorGainHF, float(floors));
    return m;
}

float SpatialSound::inverseDistanceClamped(float distance, float minDistance, float maxDistance) {
    minDistance = std::max(minDistance, 0.01f);
    // std::clamp needs its upper bound no lower than its lower one, and the floor of 0.01 above
    // keeps the division from meeting zero.
    maxDistance = std::max(maxDistance, minDistance);
    const float d = std::clamp(distance, minDistance, maxDistance);
    return minDistance / d;
}

Vec3 SpatialSound::toListener(const SpatialListener& l, Vec3 point) {
    return velocityToListener(l, point - l.position);
}

// Only turns the vector, without shifting it by the listener's position, so it serves directions
// and speeds. The conjugate undoes the rotation only if that is a unit quaternion.
Vec3 SpatialSound::velocityToListener(const SpatialListener& l, Vec3 v) {
    // The game's axes have z ahead; the device's are right-handed with z behind.
    const Vec3 local = glm::conjugate(l.rotation) * v;
    return {local.x, local.y, -local.z};
}

SpatialVoice SpatialSound::place(const SpatialListener& l, Vec3 position, Vec3 velocity, float blend,
                                 float minDistance, float maxDistance, Muffling m, RoomKind room,
                                 float volume) {
    SpatialVoice v;
    blend = std::clamp(blend, 0.0f, 1.0f);
    v.gain = std::clamp(volume, 0.0f, 1.0f);
    if (blend <= 0) return v;
    v.positioned = true;
    v.position = toListener(l, position) * blend;
    Vec3 relative = velocity - l.velocity;
    // Each speed is tested by itself, not the difference: two movers at 10 m/s heading apart keep
    // their 20 m/s.
    if (glm::length(velocity) > kFastestMotion || glm::length(l.velocity) > kFastestMotion)
        relative = Vec3(0);
    v.velocity = velocityToListener(l, relative) * blend;
    v.minDistance = std::max(minDistance, 0.01f);
    v.maxDistance = std::max(maxDistance, v.minDistance);
    // Only the blended share passes through the walls: at blend 0.5 behind one wall the factor is
    // 0.5 + 0.5 * 0.63 = 0.815.
    v.gain *= 1 - blend + blend * m.gain;
    v.gainHF = 1 - blend + blend * m.gainHF;
    v.room = room;
    return v;
}

// The order of the tests decides. A 1.5 by 6 m passage covers 9 square metres and is Small before
// its form is looked at, while a 2 by 40 m one is a Corridor before its 80 could make it a Hall. A
// side that meets nothing counts as the full probe reach.
RoomKind SpatialSound::roomFrom(const Reach& r) {
    auto reach = [&](int i) {
        return std::isfinite(r[std::size_t(i)]) ? std::min(r[std::size_t(i)], kProbeReach) : kProbeReach;
    };
    if (reach(2) >= kProbeReach) return RoomKind::Outdoors; // nothing overhead
    const float across = reach(0) + reach(1), along = reach(4) + reach(5), height = reach(2) + reach(3);
    const float narrow = std::min(across, along), wide = std::max(across, along);
    if (across * along < 10) return RoomKind::Small;
    if (narrow < 2.6f && wide >= 2.5f * narrow) return RoomKind::Corridor;
    if (across * along > 60 || height > 5) return RoomKind::Hall;
    return RoomKind::Room;
}

} // namespace wendra
