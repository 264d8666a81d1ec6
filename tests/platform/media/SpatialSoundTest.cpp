// Sound placed in the world: where a source is heard from (the point handed to the device, seen
// from the listener), how the distance and the walls and floors crossed by a ray from the ear
// take it down and dull it, the kind of room it rings in, and how the rays are shared out over
// the frames. A small block of rooms with one storey over it stands in for a house.
#include "platform/audio/SpatialSound.h"

#include "platform/audio/AudioSource.h"
#include "platform/audio/AudioSpatializer.h"
#include "platform/bodies/Collider.h"
#include "platform/core/GameObject.h"
#include "support/WorldFixture.h"

#include <cmath>

namespace wendra {
namespace {

// Stands for a direction in which nothing is met, as in the open sky.
constexpr float kInf = INFINITY;

TEST(SpatialSound, APointIsPlacedAroundTheListenerInTheDevicesAxes) {
    SpatialListener ahead; // at the origin, facing +z
    SpatialListener east;
    east.position = {10, 0, 0};
    east.rotation = math::euler({0, 90, 0}); // facing +x: +z is on the left
    struct Case {
        const char* what;
        // A reference, so the listeners must be declared before the table and outlive it.
        const SpatialListener& l;
        // The expected point in the device's axes: x to the right, y up and z backwards, so what
        // lies ahead has a negative z.
        Vec3 point, heard;
    } cases[] = {
        {"in front", ahead, {0, 0, 3}, {0, 0, -3}},
        {"behind", ahead, {0, 0, -3}, {0, 0, 3}},
        {"to the right", ahead, {2, 0, 0}, {2, 0, 0}},
        {"above", ahead, {0, 4, 0}, {0, 4, 0}},
        {"in front of a listener facing east", east, {13, 0, 0}, {0, 0, -3}},
        {"behind it", east, {7, 0, 0}, {0, 0, 3}},
        {"to its left", east, {10, 0, 2}, {-2, 0, 0}},
    };
    for (const Case& c : cases) {
        // Subtract the listener's position, undo its rotation, then flip z. For the one facing
        // east at x = 10, a point at x = 13 is 3 ahead and becomes (0, 0, -3); one at z = 2 is 2
        // to the left and becomes (-2, 0, 0).
        Vec3 p = SpatialSound::toListener(c.l, c.point);
        EXPECT_NEAR(glm::distance(p, c.heard), 0, 1e-5f)
            << c.what << ": (" << p.x << ", " << p.y << ", " << p.z << ")";
    }
    // Without the head's filtering a device tells front from back by nothing but this point: the
    // two must not be handed over alike.
    SpatialVoice front = SpatialSound::place(ahead, {0, 0, 3}, Vec3(0), 1, 1, 25, {}, RoomKind::Room, 1);
    SpatialVoice back = SpatialSound::place(ahead, {0, 0, -3}, Vec3(0), 1, 1, 25, {}, RoomKind::Room, 1);
    EXPECT_LT(front.position.z, 0);
    EXPECT_GT(back.position.z, 0);
}

TEST(SpatialSound, WallsAndFloorsMuffleMoreTheMoreThereAre) {
    struct Case {
        const char* what;
        Obstruction o;
    } cases[] = {{"open air", {0, 0}},
                 {"a wall", {1, 0}},
                 {"two walls", {2, 0}},
                 {"a floor", {0, 1}},
                 {"a wall and a floor", {1, 1}}};
    // Starts above the open air's gain of 1, so the first row passes the strict comparison.
    float lastHF = 2;
    for (const Case& c : cases) {
        auto m = SpatialSound::muffling(c.o);
        EXPECT_GT(m.gain, 0) << c.what << ": dulled, never gone";
        EXPECT_LE(m.gainHF, m.gain) << c.what << ": the highs go first";
        // Only rows without floors are compared with the one before, which is why the table must
        // list them with rising wall counts. Floors are weighed against walls separately below.
        if (c.o.floors == 0) {
            EXPECT_LT(m.gainHF, lastHF) << c.what;
            lastHF = m.gainHF;
        }
    }
    EXPECT_EQ(SpatialSound::muffling({}).gainHF, 1.0f);
    EXPECT_LT(SpatialSound::muffling({0, 1}).gainHF, SpatialSound::muffling({1, 0}).gainHF)
        << "a floor's slab dulls more than a partition";
    // Walls past kMostCounted add nothing more: nine muffle exactly as much as that many.
    EXPECT_EQ(SpatialSound::muffling({9, 0}).gainHF,
              SpatialSound::muffling({SpatialSound::kMostCounted, 0}).gainHF);
}

TEST(SpatialSound, DistanceFallsInverselyBetweenMinAndMax) {
    // Nearer than the min counts as at the min, so the gain never rises above 1.
    EXPECT_EQ(SpatialSound::inverseDistanceClamped(0.3f, 1, 25), 1.0f);
    EXPECT_NEAR(SpatialSound::inverseDistanceClamped(2, 1, 25), 0.5f, 1e-6f);
    // The gain is min / distance: 2 / 8 = 0.25. The min sets the scale, so the same distance with
    // a min of 1 would give 0.125.
    EXPECT_NEAR(SpatialSound::inverseDistanceClamped(8, 2, 25), 0.25f, 1e-6f);
    // The distance is held at 25 before dividing, hence 1 / 25 and not 1 / 100.
    EXPECT_NEAR(SpatialSound::inverseDistanceClamped(100, 1, 25), 1.0f / 25, 1e-6f)
        << "no quieter past the max";
}

TEST(SpatialSound, TheBlendSharesBetweenTheEarAndTheWorld) {
    SpatialListener l;
    const auto wall = SpatialSound::muffling({1, 0});
    // After the listener come the point, its velocity, the blend, the min and max distance, the
    // muffling, the room and the volume. A blend of 0 leaves only the volume in the gain.
    SpatialVoice flat = SpatialSound::place(l, {5, 0, 0}, {1, 0, 0}, 0, 1, 25, wall, RoomKind::Hall, 0.8f);
    EXPECT_FALSE(flat.positioned);
    EXPECT_EQ(flat.gain, 0.8f);
    EXPECT_EQ(flat.gainHF, 1.0f) << "music at the ear goes through no wall";
    SpatialVoice placed = SpatialSound::place(l, {5, 0, 0}, {1, 0, 0}, 1, 2, 18, wall, RoomKind::Hall, 0.8f);
    EXPECT_TRUE(placed.positioned);
    // Distance is not in this gain: at 5 away with a min of 2 it would otherwise be smaller by 2 /
    // 5. The min and max travel along in the voice instead, so applying the falloff here as well
    // would count it twice for whoever uses them.
    EXPECT_NEAR(placed.gain, 0.8f * wall.gain, 1e-6f);
    EXPECT_NEAR(placed.gainHF, wall.gainHF, 1e-6f);
    EXPECT_EQ(placed.room, RoomKind::Hall);
    EXPECT_EQ(placed.minDistance, 2.0f);
    EXPECT_EQ(placed.maxDistance, 18.0f);
    EXPECT_NEAR(placed.velocity.x, 1, 1e-6f);
    SpatialVoice half = SpatialSound::place(l, {5, 0, 0}, Vec3(0), 0.5f, 1, 25, wall, RoomKind::Room, 1);
    // A half blend draws the point half way to the ear, 5 * 0.5 = 2.5, and lets the wall take only
    // part of the highs.
    EXPECT_NEAR(half.position.x, 2.5f, 1e-6f);
    EXPECT_GT(half.gainHF, placed.gainHF);
    EXPECT_LT(half.gainHF, 1.0f);
    // A velocity of 400 is dropped to zero outright, not cut down to some limit.
    SpatialVoice warped = SpatialSound::place(l, {5, 0, 0}, {400, 0, 0}, 1, 1, 25, {}, RoomKind::Room, 1);
    EXPECT_EQ(warped.velocity, Vec3(0)) << "a warp is not a motion to bend the pitch with";
}

TEST(SpatialSound, TheRoomIsToldByHowFarAPointSees) {
    struct Case {
        const char* what;
        // Free distance from the point along each axis, in this fixed order; roomFrom knows the
        // room by these six numbers alone.
        SpatialSound::Reach reach; // +x -x +y -y +z -z
        RoomKind kind;
    } cases[] = {
        {"the lawn", {kInf, kInf, kInf, 1.6f, kInf, kInf}, RoomKind::Outdoors},
        {"a yard between walls, open overhead", {2, 2, kInf, 1.6f, 3, 3}, RoomKind::Outdoors},
        {"a closet", {0.8f, 0.7f, 1.6f, 1.6f, 1, 1}, RoomKind::Small},
        {"a bedroom", {2.5f, 2.5f, 1.6f, 1.6f, 2, 2}, RoomKind::Room},
        {"a corridor", {0.9f, 0.9f, 1.6f, 1.6f, 8, 9}, RoomKind::Corridor},
        {"a corridor seen out of a door's gap", {0.9f, 0.9f, 1.6f, 1.6f, kInf, 9}, RoomKind::Corridor},
        {"a hall under a stairwell", {3, 3, 5, 1.6f, 3.5f, 3.5f}, RoomKind::Hall},
        {"a wide room", {5, 5, 1.6f, 1.6f, 4, 4}, RoomKind::Hall},
    };
    // Opposite reaches add up to a width. The corridor is 0.9 + 0.9 = 1.8 across and 8 + 9 = 17
    // long, and stays a corridor when one end is open. The yard is closed in on four sides, but
    // nothing overhead makes it outdoors. The stairwell hall is only 6 by 7, yet 6.6 high.
    for (const Case& c : cases)
        EXPECT_EQ(SpatialSound::roomFrom(c.reach), c.kind)
            << c.what << " taken for " << roomKindName(SpatialSound::roomFrom(c.reach));
}

// Three rooms in a row on the ground, walls between, a closed block of them and a bare storey
// over it (no roof):
//
//   z=3  +--------+--------+---+
//        |  ear   |   B    | C |     C is a corridor's width
//   z=-3 +--------+--------+---+
//       x=-3     x=3      x=9 x=11
class SoundHouse : public testing::WorldFixture {
protected:
    SoundHouse() {
        world.assets().addAudioClip({"hum", 60, "", ""});
        // Centred at -0.05 and 0.1 thick, so its top is exactly y = 0.
        box("Ground", {4, -0.05f, 0}, {30, 0.1f, 30});
        // Fills 3.3 to 3.4. The walls run from 0 to 3.3 and meet its underside, which leaves no
        // gap for a ray to slip through.
        box("Storey", {4, 3.35f, 0}, {30, 0.1f, 30}); // the ceiling below, the floor above
        // The names come from the positions, Wall-3 to Wall11. A later test looks up Wall3 by
        // name, so moving that wall also renames it.
        for (float x : {-3.0f, 3.0f, 9.0f, 11.0f})
            box("Wall" + std::to_string(int(x)), {x, 1.65f, 0}, {0.2f, 3.3f, 6});
        for (float z : {-3.0f, 3.0f})
            box("Side" + std::to_string(int(z)), {4, 1.65f, z}, {14, 3.3f, 0.2f});
        // One frame runs once the last box is in place, before a test casts its first ray.
        frames(1);
    }
    // The size goes to the collider and the transform's scale is left alone, so the numbers are
    // the full extents in the world.
    GameObject& box(const std::string& name, Vec3 at, Vec3 size) {
        GameObject& o = make(name);
        o.transform().setPosition(at);
        add<BoxCollider>(o).size = size;
        return o;
    }
    // Fully placed in the world, so the wall and distance effects are not blended away, and looped
    // so that it does not run out during a test.
    AudioSource& source(const std::string& name, Vec3 at) {
        GameObject& o = make(name);
        o.transform().setPosition(at);
        auto& s = add<AudioSource>(o);
        s.clip = world.assets().audioClip("hum");
        s.spatialBlend = 1;
        s.loop = true;
        s.play(false);
        return s;
    }
    // The rotation is left at its default, so the ear faces +z.
    SpatialListener ear() {
        SpatialListener l;
        l.position = kEar;
        return l;
    }
    // The middle of the first room, between the walls at x = -3 and x = 3, well below the ceiling.
    static constexpr Vec3 kEar{0, 1.6f, 0};
};

TEST_F(SoundHouse, WhatStandsBetweenTheEarAndEachSound) {
    // Stands free inside the ear's room, half a unit short of the wall at z = 3.
    GameObject& leaf = box("DoorLeaf", {0, 1.2f, 2.5f}, {1.4f, 2.4f, 0.05f});
    // Reaches from y = 0 to 2.8, so the voice at y = 2.2 below really starts inside this collider.
    GameObject& body = box("Body", {-1.5f, 1.4f, 1.5f}, {0.8f, 2.8f, 0.8f});
    struct Case {
        const char* what;
        Vec3 at;
        // The object making the sound, whose own collider must not count as an obstacle; null when
        // the sound belongs to none of the boxes.
        const GameObject* source;
        Obstruction between;
        RoomKind room;
    } cases[] = {
        {"ahead in the room", {0, 1.6f, 2}, nullptr, {0, 0}, RoomKind::Room},
        {"behind in the room", {0, 1.6f, -2}, nullptr, {0, 0}, RoomKind::Room},
        {"behind a wall", {6, 1.6f, 0}, nullptr, {1, 0}, RoomKind::Room},
        {"in the room past the next", {10, 1.6f, 0}, nullptr, {2, 0}, RoomKind::Corridor},
        {"upstairs", {0, 5, 0}, nullptr, {0, 1}, RoomKind::Outdoors},
        {"upstairs beyond the wall's line", {4, 5, 0}, nullptr, {0, 1}, RoomKind::Outdoors},
        {"a door's leaf, its own sound", {0, 1.2f, 2.5f}, &leaf, {0, 0}, RoomKind::Room},
        {"a voice inside its own body", {-1.5f, 2.2f, 1.5f}, &body, {0, 0}, RoomKind::Room},
        {"the same point, another's sound", {-1.5f, 2.2f, 1.5f}, nullptr, {1, 0}, RoomKind::Room},
        {"wedged behind the leaf, another's sound", {0, 1.2f, 2.8f}, nullptr, {1, 0}, RoomKind::Small},
    };
    // The ray to (4, 5, 0) climbs 3.4 over 4 across and meets the storey's underside at x = 2,
    // short of the wall at x = 3, hence one floor and no wall. The one to (10, 1.6, 0) crosses the
    // walls at 3 and 9 and ends in a space 1.8 wide and 5.8 long, a corridor. Upstairs is outdoors
    // because the storey has no roof.
    for (const Case& c : cases) {
        EXPECT_EQ(AudioSpatializer::between(world, kEar, c.at, c.source), c.between)
            << c.what << ": " << AudioSpatializer::between(world, kEar, c.at, c.source).walls << " walls, "
            << AudioSpatializer::between(world, kEar, c.at, c.source).floors << " floors";
        EXPECT_EQ(AudioSpatializer::roomAt(world, c.at, c.source), c.room)
            << c.what << " taken for " << roomKindName(AudioSpatializer::roomAt(world, c.at, c.source));
    }
}

TEST_F(SoundHouse, TheSpatializerHandsOnMufflingRoomAndMotion) {
    AudioSource& ahead = source("Ahead", {0, 1.6f, 2});
    AudioSource& walled = source("Walled", {6, 1.6f, 0});
    AudioSource& far = source("Far", {10, 1.6f, 0});
    AudioSource& up = source("Up", {0, 5, 0});
    AudioSpatializer s;
    s.update(world, ear(), {&ahead, &walled, &far, &up}, 1.0f / 60);
    // heard gives null for a source it does not know, so this must hold before the lines below
    // dereference it.
    ASSERT_TRUE(s.heard(ahead) && s.heard(walled) && s.heard(far) && s.heard(up));
    EXPECT_EQ(s.heard(ahead)->muffling.gainHF, 1.0f) << "open air";
    // A new sound takes its muffling at once. Easing in from open air would let it be heard clear
    // through the wall for a moment.
    EXPECT_LT(s.heard(walled)->muffling.gainHF, 1.0f) << "muffled from its first frame";
    EXPECT_LT(s.heard(far)->muffling.gainHF, s.heard(walled)->muffling.gainHF);
    EXPECT_LT(s.heard(up)->muffling.gainHF, 1.0f);
    EXPECT_EQ(s.heard(far)->room, RoomKind::Corridor);
    // Walking: the motion is measured from frame to frame.
    walled.transform().setPosition({6, 1.6f, 0.025f});
    s.update(world, ear(), {&ahead, &walled, &far, &up}, 1.0f / 60);
    // 0.025 moved in 1/60 of a second is 1.5 a second. It takes two updates to measure, since the
    // first only gives the starting position.
    EXPECT_NEAR(s.heard(walled)->velocity.z, 1.5f, 1e-3f);
    // A sound that stops is forgotten.
    s.update(world, ear(), {&ahead}, 1.0f / 60);
    // The source itself is still playing; being left out of the list is what makes the spatializer
    // drop it.
    EXPECT_EQ(s.heard(walled), nullptr);
}

TEST_F(SoundHouse, RaysAreSharedOutOverTheFrames) {
    std::vector<const AudioSource*> playing;
    // A grid of four by three, x from -1.5 to 1.5 and z from -1 to 1; the integer division picks
    // the row.
    for (int i = 0; i < 12; ++i)
        playing.push_back(&source("S" + std::to_string(i), {float(i % 4) - 1.5f, 1.6f, float(i / 4) - 1}));
    AudioSpatializer s;
    s.framesBetweenCasts = 6;
    s.update(world, ear(), playing, 1.0f / 60);
    EXPECT_EQ(s.casts(), 12u) << "each new sound is cast at once";
    std::vector<std::uint64_t> perFrame;
    for (int f = 0; f < 18; ++f) {
        // casts() is a running total, so each frame's share is the difference across one update.
        auto before = s.casts();
        s.update(world, ear(), playing, 1.0f / 60);
        perFrame.push_back(s.casts() - before);
    }
    std::uint64_t total = 0;
    for (auto n : perFrame) {
        EXPECT_LE(n, 2u) << "twelve sounds over six frames: two a frame";
        total += n;
    }
    // Two a frame allow 36 casts in eighteen frames at the most. Asking for 24, two rounds of
    // twelve, leaves room for how the first round falls.
    EXPECT_GE(total, 24u) << "every sound is cast again twice in eighteen frames";
}

TEST_F(SoundHouse, AWallTakenAwayLiftsTheMufflingOverAMoment) {
    AudioSource& walled = source("Walled", {6, 1.6f, 0});
    AudioSpatializer s;
    s.update(world, ear(), {&walled}, 1.0f / 60);
    // Kept as a plain number, because later updates change what heard reports.
    const float muffled = s.heard(walled)->muffling.gainHF;
    // The only wall between the ear at x = 0 and the sound at x = 6.
    at("Wall3").getComponent<BoxCollider>()->setEnabled(false);
    frames(1);
    float last = muffled;
    // Eight updates are about 0.13 seconds: time for a new ray to be cast, but not for the
    // muffling to wear off.
    for (int f = 0; f < 8; ++f) {
        s.update(world, ear(), {&walled}, 1.0f / 60);
        last = s.heard(walled)->muffling.gainHF;
    }
    EXPECT_GT(last, muffled) << "the next ray finds the wall gone";
    EXPECT_LT(last, 0.9f) << "and the highs come back over a moment, not in a jump";
    // One more second of updates, enough for the easing to settle within a hundredth of open air.
    for (int f = 0; f < 60; ++f)
        s.update(world, ear(), {&walled}, 1.0f / 60);
    EXPECT_NEAR(s.heard(walled)->muffling.gainHF, 1.0f, 0.01f);
    // The obstruction holds what the ray counted, while the muffling is the eased value that
    // follows it.
    EXPECT_EQ(s.heard(walled)->obstruction, Obstruction{});
}

} // namespace
} // namespace wendra
