/*
 * Turns ray casts into the muffling, room and velocity kept for each playing sound. update runs
 * once a frame: it measures motion, has cast look at once at a new sound and at a share of the
 * others, then glides the heard muffling toward the target cast left and drops the tracks of
 * sounds it was not given. cast takes its walls and floors from between and its room from roomAt,
 * and both reach the physics through firstOther, which looks past the sound's own body. heard only
 * reads what update stored.
 */
#include "platform/audio/AudioSpatializer.h"

#include "platform/audio/AudioSource.h"
#include "platform/bodies/Physics.h"
#include "platform/core/GameObject.h"
#include "platform/core/World.h"

#include <algorithm>
#include <cmath>

namespace wendra {

namespace {
// How far past a surface the next ray starts: inside the collider, which a ray starting in it
// does not hit, and no further than the thinnest door leaf.
constexpr float kPastSurface = 0.02f;
// A line through a flight of stairs meets every step; this many is more than any wall needs.
constexpr int kMostCrossings = 16;

// True when one object is the other or stands above it in the hierarchy, so two siblings under one
// parent are not related. A null on either side gives false, so a query without a source skips
// nothing.
bool related(const GameObject* a, const GameObject* b) {
    if (!a || !b) return false;
    for (const Transform* t = &b->transform(); t; t = t->parent())
        if (&t->gameObject() == a) return true;
    for (const Transform* t = &a->transform(); t; t = t->parent())
        if (&t->gameObject() == b) return true;
    return false;
}

// The first solid thing along the ray that is not the sound's own body, within `reach`.
std::optional<RaycastHit> firstOther(PhysicsSystem& physics, Vec3 origin, Vec3 dir, float reach,
                                     const GameObject* source) {
    float at = 0;
    for (int i = 0; i < kMostCrossings && at < reach; ++i) {
        auto hit = physics.raycast(origin + dir * at, dir, reach - at);
        if (!hit) return std::nullopt;
        if (!related(hit->gameObject, source)) {
            // The ray may have started further along after skipping parts of the body, so the
            // distance is made to count from `origin` again; callers add it to their own offset.
            hit->distance += at;
            return hit;
        }
        at += hit->distance + kPastSurface;
    }
    return std::nullopt;
}
} // namespace

Obstruction AudioSpatializer::between(World& world, Vec3 ear, Vec3 sound, const GameObject* source) {
    Obstruction o;
    const Vec3 d = sound - ear;
    const float length = glm::length(d);
    const float end = length - kOwnReach;
    // Leaves before the division below, so a sound right at the ear never divides by a zero
    // length.
    if (end <= 0) return o;
    const Vec3 dir = d / length;
    PhysicsSystem& physics = PhysicsSystem::of(world);
    float at = 0;
    for (int i = 0; i < kMostCrossings && at < end; ++i) {
        auto hit = firstOther(physics, ear + dir * at, dir, end - at, source);
        if (!hit) break;
        // A normal within about 45 degrees of vertical makes the surface level (a floor or
        // ceiling), anything steeper a wall.
        if (std::fabs(hit->normal.y) > 0.7f)
            ++o.floors;
        else
            ++o.walls;
        at += hit->distance + kPastSurface;
    }
    return o;
}

RoomKind AudioSpatializer::roomAt(World& world, Vec3 point, const GameObject* source) {
    PhysicsSystem& physics = PhysicsSystem::of(world);
    const float R = SpatialSound::kProbeReach;
    auto reach = [&](Vec3 from, Vec3 dir) {
        auto hit = firstOther(physics, from, dir, R, source);
        return hit ? hit->distance : INFINITY;
    };
    SpatialSound::Reach r{};
    r[2] = reach(point, {0, 1, 0});
    // A sound at floor level would see along the floor's face: the walls are looked for from a
    // little higher, below the ceiling.
    const float lift = std::isfinite(r[2]) ? std::min(1.0f, r[2] * 0.5f) : 1.0f;
    const Vec3 from = point + Vec3(0, lift, 0);
    // The upward reach was taken from the point itself, so the lift comes off to make it agree
    // with the downward one. For a point on the floor under a 2.4 m ceiling the lift is 1, up
    // becomes 1.4 and down reads 1, which still add up to 2.4.
    if (std::isfinite(r[2])) r[2] -= lift;
    r[3] = reach(from, {0, -1, 0});
    r[0] = reach(from, {1, 0, 0});
    r[1] = reach(from, {-1, 0, 0});
    r[4] = reach(from, {0, 0, 1});
    r[5] = reach(from, {0, 0, -1});
    return SpatialSound::roomFrom(r);
}

// Sets only the target of the muffling; update moves the heard value toward it. The obstruction is
// found anew on each call, but the six room rays are spent only on the first one or once the sound
// has moved beyond reprobeDistance from where it was last probed.
void AudioSpatializer::cast(World& world, const SpatialListener& l, const AudioSource& s, Track& t) {
    const Vec3 p = s.transform().position();
    t.heard.obstruction = between(world, l.position, p, &s.gameObject());
    t.target = SpatialSound::muffling(t.heard.obstruction);
    if (!t.probed || glm::length(p - t.probedAt) > reprobeDistance) {
        t.heard.room = roomAt(world, p, &s.gameObject());
        t.probedAt = p;
        t.probed = true;
    }
    t.castFrame = frame_;
    ++casts_;
}

void AudioSpatializer::update(World& world, const SpatialListener& listener,
                              const std::vector<const AudioSource*>& playing, float realDt) {
    // Counted up before any track is touched, so a real frame is never 0 and a seenFrame of 0 can
    // mark a track just created by the look-up below.
    ++frame_;
    listenerVelocity_ = hasListener_ && realDt > 0 ? (listener.position - lastListener_) / realDt : Vec3(0);
    lastListener_ = listener.position;
    hasListener_ = true;

    // The track pointers held here stay good while more tracks are added, since an unordered_map
    // does not move its elements; erasing waits until the casts are done.
    std::vector<std::pair<Track*, const AudioSource*>> due;
    for (const AudioSource* s : playing) {
        Track& t = tracks_[s->lifeline().get()];
        const bool fresh = t.seenFrame == 0;
        const Vec3 p = s->transform().position();
        t.heard.velocity = !fresh && realDt > 0 ? (p - t.lastPosition) / realDt : Vec3(0);
        t.lastPosition = p;
        t.seenFrame = frame_;
        if (fresh) {
            cast(world, listener, *s, t);
            // A new sound starts at its target instead of gliding there from unmuffled.
            t.heard.muffling = t.target;
        } else if (frame_ - t.castFrame >= std::uint64_t(std::max(framesBetweenCasts, 1))) {
            due.emplace_back(&t, s);
        }
    }
    // The sounds take turns: a share of them each frame, those waiting longest first.
    const std::size_t period = std::size_t(std::max(framesBetweenCasts, 1));
    // Rounded up, so that everyone gets a turn within the period: 13 sounds over 6 frames give (13
    // + 5) / 6 = 3 casts a frame. New sounds were cast above and do not count against it.
    const std::size_t budget = std::max<std::size_t>(1, (playing.size() + period - 1) / period);
    std::stable_sort(due.begin(), due.end(),
                     [](const auto& a, const auto& b) { return a.first->castFrame < b.first->castFrame; });
    if (due.size() > budget) due.resize(budget);
    for (auto [t, s] : due)
        cast(world, listener, *s, *t);

    // The exponential makes the glide take the same time at any frame rate: with 0.12 s, a frame
    // of 1/60 s covers about 13% of the gap. A glide of zero or less jumps straight to the target.
    const float k = muffleGlide > 0 ? 1 - std::exp(-std::max(realDt, 0.0f) / muffleGlide) : 1.0f;
    for (auto it = tracks_.begin(); it != tracks_.end();) {
        Track& t = it->second;
        // A sound left out for even one frame loses its track, and is treated as new when it comes
        // back.
        if (t.seenFrame != frame_) {
            it = tracks_.erase(it);
            continue;
        }
        t.heard.muffling.gain += (t.target.gain - t.heard.muffling.gain) * k;
        t.heard.muffling.gainHF += (t.target.gainHF - t.heard.muffling.gainHF) * k;
        ++it;
    }
}

// The pointer leads into tracks_, so it must not be kept past an update that leaves the source
// out, which erases the track.
const AudioSpatializer::Heard* AudioSpatializer::heard(const AudioSource& source) const {
    auto it = tracks_.find(source.lifeline().get());
    return it == tracks_.end() ? nullptr : &it->second.heard;
}

} // namespace wendra
