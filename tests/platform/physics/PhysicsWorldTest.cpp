/*
 * Exercises PhysicsWorld through its public calls: ray and line casts, trigger pairs, contacts,
 * rigid bodies with joints and forces, refusal of bad input, and repeatability. Tests place boxes
 * through the shared scene helpers, advance time in fixed steps of kDt and compare against
 * positions worked out by hand. Casts see added, disabled or removed colliders without a step,
 * whereas motion, contacts and new trigger pairs show up after world.step(), so checks of those
 * follow one. Expected numbers lean on half extents: a box at height h with half height e has its
 * faces at h - e and h + e.
 */
#include "platform/physics/PhysicsWorld.h"

#include "PhysicsScene.h"
#include "platform/physics/CharacterMover.h"
#include "platform/physics/PhysicsError.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <gtest/gtest.h>
#include <vector>

namespace wendra::physics {
namespace {

using test::addBox;
using test::addBoxBody;
using test::addFloor;
using test::at;
using test::kDt;
using test::stepFor;

// Asks whether the current pair list joins the two colliders, taking either as the trigger: when
// both are triggers the caller cannot know which side it is listed on. The list reflects the last
// step and any removals since, so step the world first when something has moved.
bool hasPair(const PhysicsWorld& world, ColliderHandle trigger, ColliderHandle other) {
    const auto& pairs = world.triggerPairs();
    return std::any_of(pairs.begin(), pairs.end(), [&](const TriggerPair& p) {
        return (p.trigger == trigger && p.other == other) || (p.trigger == other && p.other == trigger);
    });
}

// --- ray casts -----------------------------------------------------------------------------------

// Along +z from z = -5 at the height of three boxes: one on layer 8 in front, a trigger in front
// of that, and one on layer 0 behind.
class RayScene : public ::testing::Test {
protected:
    // Initialisers run in declaration order, so the world must stay above the colliders added to
    // it. Front faces along the ray lie at z -2.5, -0.5 and 2.5, which is 2.5, 4.5 and 7.5 m from
    // the origin; the user ids 30, 8 and 10 tell which box was hit.
    PhysicsWorld world;
    ColliderHandle trigger = addBox(world, {0, 1, -2}, {0.5f, 0.5f, 0.5f}, 30, 0, true);
    ColliderHandle layer8 = addBox(world, {0, 1, 0}, {0.5f, 0.5f, 0.5f}, 8, 8);
    ColliderHandle layer0 = addBox(world, {0, 1, 3}, {0.5f, 0.5f, 0.5f}, 10, 0);
    const glm::vec3 origin{0, 1, -5};
    const glm::vec3 forward{0, 0, 1};
};

TEST_F(RayScene, FirstHitGivesColliderPointNormalAndDistance) {
    // With the default arguments the ray passes the nearer trigger at 2.5 m and stops at the
    // layer-8 box. That box was added without a body, hence the invalid body handle.
    const auto hit = world.raycast(origin, forward, 100.0f);
    ASSERT_TRUE(hit);
    EXPECT_EQ(hit->collider, layer8);
    EXPECT_EQ(hit->userId, 8u);
    EXPECT_FALSE(hit->body.valid());
    EXPECT_NEAR(hit->distance, 4.5f, 1e-3f);
    EXPECT_NEAR(hit->point.z, -0.5f, 1e-3f);
    EXPECT_NEAR(hit->normal.z, -1.0f, 1e-3f);
    EXPECT_NEAR(hit->normal.y, 0.0f, 1e-3f);
}

TEST_F(RayScene, LayerMasksAndTriggerQueries) {
    struct Case {
        const char* what;
        std::uint32_t mask;
        QueryTriggers triggers;
        std::uint64_t expectedId; // 0: nothing
    };
    // Of the boxes left by mask and trigger mode, the nearest wins. Clearing bit 0, for example,
    // hides the trigger and the back box together, as both are on layer 0, and leaves id 8 even
    // though triggers are asked for.
    const Case cases[] = {
        {"every layer", kAllLayers, QueryTriggers::Ignore, 8},
        {"every layer but 8 skips the layer-8 box", ~layerBit(8), QueryTriggers::Ignore, 10},
        {"only layer 8", layerBit(8), QueryTriggers::Ignore, 8},
        {"no layer", 0u, QueryTriggers::Collide, 0},
        {"triggers when asked", kAllLayers, QueryTriggers::Collide, 30},
        {"a trigger is still masked by its layer", ~layerBit(0), QueryTriggers::Collide, 8},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const auto hit = world.raycast(origin, forward, 100.0f, c.mask, c.triggers);
        if (c.expectedId == 0) {
            EXPECT_FALSE(hit);
        } else {
            ASSERT_TRUE(hit);
            EXPECT_EQ(hit->userId, c.expectedId);
        }
    }
}

TEST_F(RayScene, DisabledAndRemovedCollidersAreNotHit) {
    // None of these changes is followed by a step: queries must see them at once. Id 10 is the box
    // behind, exposed while the front one is off or gone.
    world.setColliderEnabled(layer8, false);
    EXPECT_EQ(world.raycast(origin, forward, 100.0f)->userId, 10u);
    world.setColliderEnabled(layer8, true);
    EXPECT_EQ(world.raycast(origin, forward, 100.0f)->userId, 8u);
    world.removeCollider(layer8);
    EXPECT_EQ(world.raycast(origin, forward, 100.0f)->userId, 10u);
    EXPECT_FALSE(world.contains(layer8));
}

TEST_F(RayScene, LengthLimitsAndStartingInsideAColliderMissesIt) {
    EXPECT_FALSE(world.raycast(origin, forward, 4.4f));
    EXPECT_TRUE(world.raycast(origin, forward, 4.6f));
    // From the middle of the layer-8 box the ray leaves it unseen and meets the box behind.
    const auto inside = world.raycast({0, 1, 0}, forward, 100.0f);
    ASSERT_TRUE(inside);
    EXPECT_EQ(inside->collider, layer0);
    EXPECT_NEAR(inside->distance, 2.5f, 1e-3f);
}

TEST_F(RayScene, LinecastStopsAtItsEndPoint) {
    EXPECT_EQ(world.linecast(origin, {0, 1, 5})->userId, 8u);
    EXPECT_EQ(world.linecast(origin, {0, 1, 5}, ~layerBit(8))->userId, 10u);
    // This segment ends at z -1, half a metre before the face at -0.5. Equal end points make a
    // segment of no length, which is a plain miss and not an error, unlike a zero direction given
    // to raycast.
    EXPECT_FALSE(world.linecast(origin, {0, 1, -1}));
    EXPECT_FALSE(world.linecast(origin, origin));
}

TEST_F(RayScene, BadRayInputIsRefused) {
    EXPECT_THROW(world.raycast(origin, {0, 0, 0}, 10.0f), PhysicsError);
    EXPECT_THROW(world.raycast(origin, forward, -1.0f), PhysicsError);
    EXPECT_THROW(world.raycast({NAN, 0, 0}, forward, 1.0f), PhysicsError);
    EXPECT_THROW(world.linecast(origin, {INFINITY, 0, 0}), PhysicsError);
}

TEST(Raycast, EveryShapeIsHitAtItsSurface) {
    struct Case {
        const char* what;
        ColliderDesc desc;
        Pose pose;
        float expectedDistance; // along +z from z = -5 at y = 0
    };
    const std::vector<glm::vec3> cube = {{-0.5f, -0.5f, -0.5f}, {0.5f, -0.5f, -0.5f}, {0.5f, 0.5f, -0.5f},
                                         {-0.5f, 0.5f, -0.5f},  {-0.5f, -0.5f, 0.5f}, {0.5f, -0.5f, 0.5f},
                                         {0.5f, 0.5f, 0.5f},    {-0.5f, 0.5f, 0.5f}};
    // A wall of two triangles in the z = 0 plane, facing -z.
    const std::vector<glm::vec3> quad = {{-1, -1, 0}, {1, -1, 0}, {1, 1, 0}, {-1, 1, 0}};
    // Scale multiplies the half extent: 0.5 * 4 = 2 along z, so the face is at -2 and the distance
    // 3. The shifted sphere has its front at 1 - 0.5 = 0.5, giving 5.5.
    ColliderDesc scaled = ColliderDesc::box({0.5f, 0.5f, 0.5f});
    scaled.scale = {1, 1, 4};
    ColliderDesc offset = ColliderDesc::sphere(0.5f);
    offset.center = {0, 0, 1};
    // The triangle order 0-2-1 and 0-3-2 gives normals along -z, toward the ray. For the turned
    // box the plain edge would be at 5 - 0.7071 = 4.2929; the margin term adds 0.0041 and is
    // needed, because the tolerance below is 0.002.
    const Case cases[] = {
        {"sphere", ColliderDesc::sphere(0.75f), at({0, 0, 0}), 4.25f},
        {"capsule side", ColliderDesc::capsule(0.3f, 2.0f), at({0, 0, 0}), 4.7f},
        // Bullet rounds box edges by their 1 cm margin, which sets an edge back by 0.01 (sqrt 2 - 1).
        {"box edge-on", ColliderDesc::box({0.5f, 0.5f, 0.5f}), at({0, 0, 0}, 45, {0, 1, 0}),
         5.0f - 0.5f * std::sqrt(2.0f) + 0.01f * (std::sqrt(2.0f) - 1.0f)},
        {"box scaled along z", scaled, at({0, 0, 0}), 3.0f},
        {"sphere offset by its centre", offset, at({0, 0, 0}), 5.5f},
        {"convex hull", ColliderDesc::mesh(cube, {}, true), at({0, 0, 0}), 4.5f},
        {"triangle mesh front face", ColliderDesc::mesh(quad, {0, 2, 1, 0, 3, 2}, false), at({0, 0, 0}),
         5.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        PhysicsWorld world;
        world.addCollider(c.desc, c.pose);
        const auto hit = world.raycast({0, 0, -5}, {0, 0, 1}, 20.0f);
        ASSERT_TRUE(hit);
        EXPECT_NEAR(hit->distance, c.expectedDistance, 2e-3f);
        EXPECT_LT(hit->normal.z, 0.0f);
    }
}

TEST(Raycast, SameWorldGivesTheSameHitsEveryTime) {
    PhysicsWorld world;
    // Boxes at equal distance either side of the ray: the answer must not wander between calls.
    addBox(world, {-0.25f, 0, 0}, {0.25f, 1, 0.5f}, 1);
    // The two boxes meet at x 0 and both show a face at z -0.5, so the ray runs into the seam and
    // either could be named.
    addBox(world, {0.25f, 0, 0}, {0.25f, 1, 0.5f}, 2);
    for (int i = 0; i < 20; ++i)
        addBox(world, {float(i) * 3.0f, 5, 7}, {1, 1, 1}, 100 + std::uint64_t(i));
    const auto first = world.raycast({0, 0, -5}, {0, 0, 1}, 20.0f);
    ASSERT_TRUE(first);
    for (int i = 0; i < 10; ++i) {
        const auto again = world.raycast({0, 0, -5}, {0, 0, 1}, 20.0f);
        ASSERT_TRUE(again);
        EXPECT_EQ(again->collider, first->collider);
        EXPECT_EQ(std::memcmp(&again->point, &first->point, sizeof(glm::vec3)), 0);
    }
}

// --- triggers ------------------------------------------------------------------------------------

class TriggerScene : public ::testing::Test {
protected:
    PhysicsWorld world;
    ColliderHandle floor = addFloor(world);
    ColliderHandle zone = addBox(world, {0, 1, 0}, {1, 1, 1}, 50, 0, true);
    // Stays above probe: the initialiser of probe writes this handle through a pointer, so it has
    // to be constructed by then. The probe is kinematic and starts 5 m out, clear of the zone,
    // which spans -1 to 1.
    ColliderHandle probeCollider;
    BodyHandle probe = addBoxBody(world, {5, 1, 0}, {0.25f, 0.25f, 0.25f}, 1.0f, true, 60, &probeCollider);
};

TEST_F(TriggerScene, BodyMovingInAndOutAppearsAndLeaves) {
    world.step(kDt);
    EXPECT_FALSE(hasPair(world, zone, probeCollider));
    // The step that follows carries the body to x 0.5, well within the zone. Exactly one pair is
    // expected, so the zone must not be listed with the static floor it stands on.
    world.moveKinematic(probe, at({0.5f, 1, 0}));
    world.step(kDt);
    ASSERT_EQ(world.triggerPairs().size(), 1u);
    EXPECT_EQ(world.triggerPairs()[0].trigger, zone);
    EXPECT_EQ(world.triggerPairs()[0].other, probeCollider);
    EXPECT_EQ(world.triggerPairs()[0].triggerUserId, 50u);
    EXPECT_EQ(world.triggerPairs()[0].otherUserId, 60u);
    world.step(kDt);
    EXPECT_TRUE(hasPair(world, zone, probeCollider)) << "staying inside keeps the pair";
    world.moveKinematic(probe, at({-5, 1, 0}));
    world.step(kDt);
    EXPECT_FALSE(hasPair(world, zone, probeCollider));
}

// Pairs that stand still are not tested again each step; what they found must still be told
// every step, and must change as soon as either side moves or changes its shape in place. The
// zone is turned an eighth of a turn, so that its bounds reach past its faces and what stands in
// their corners is tested without touching it.
TEST_F(TriggerScene, APairAtRestIsToldEveryStepUntilEitherSideMovesOrChangesShape) {
    const glm::vec3 up(0, 1, 0);
    world.setColliderPose(zone, at({0, 1, 0}, 45, up));
    // Turned by 45 degrees, the zone covers |x| + |z| up to 1.414, while its bounds reach 1.414 on
    // each of the two axes. The probe's nearest corner is (0.75, 0.75), sum 1.5: inside the
    // bounds, yet 0.06 m clear of the face.
    world.setBodyPose(probe, at({1, 1, 1}));
    for (int i = 0; i < 3; ++i) {
        world.step(kDt);
        EXPECT_FALSE(hasPair(world, zone, probeCollider)) << "in the corner of the bounds, step " << i;
    }
    world.setColliderPose(zone, at({0.5f, 1, 0.5f}, 45, up));
    for (int i = 0; i < 3; ++i) {
        world.step(kDt);
        EXPECT_TRUE(hasPair(world, zone, probeCollider)) << "the zone came over the box, step " << i;
    }
    world.setBodyPose(probe, at({1.5f, 1, 1.5f}));
    world.step(kDt);
    EXPECT_FALSE(hasPair(world, zone, probeCollider)) << "the box moved out into the corner";

    // A capsule in the corner grows into the zone and shrinks out of it where it stands.
    world.setBodyPose(probe, at({5, 1, 0}));
    world.setColliderPose(zone, at({0, 1, 0}, 45, up));
    MoverDesc thin;
    thin.radius = 0.2f;
    // The capsule's axis is 1.414 m from the zone's axis, and the face 1 m. Radius 0.2 reaches in
    // to 1.214 and misses; 0.6 reaches 0.814 and overlaps. The mover is not moved in between, so
    // the radius is the sole change.
    CharacterMover mover(world, thin, {1, 1.2f, 1});
    for (int i = 0; i < 3; ++i)
        world.step(kDt);
    ASSERT_FALSE(hasPair(world, zone, mover.collider()));
    ASSERT_TRUE(mover.setRadius(0.6f));
    world.step(kDt);
    EXPECT_TRUE(hasPair(world, zone, mover.collider())) << "grown in place";
    ASSERT_TRUE(mover.setRadius(0.2f));
    world.step(kDt);
    EXPECT_FALSE(hasPair(world, zone, mover.collider())) << "shrunk in place";

    // What comes in from outside the bounds is found too: a box falling in from above, and a
    // wall moved by hand into a volume a body carries.
    ColliderHandle fallerCollider;
    addBoxBody(world, {0, 3.5f, 0}, {0.25f, 0.25f, 0.25f}, 1.0f, false, 62, &fallerCollider);
    BodyDesc carrierDesc;
    carrierDesc.isKinematic = true;
    const BodyHandle carrier = world.addBody(carrierDesc, at({8, 1, 0}));
    ColliderDesc sensorDesc = ColliderDesc::sphere(0.4f);
    sensorDesc.isTrigger = true;
    const ColliderHandle sensor = world.addCollider(carrier, sensorDesc);
    const ColliderHandle wall = addBox(world, {8, 1, 3}, {0.2f, 0.5f, 0.2f}, 72);
    world.step(kDt);
    ASSERT_FALSE(hasPair(world, zone, fallerCollider));
    ASSERT_FALSE(hasPair(world, sensor, wall));
    world.setColliderPose(wall, at({8, 1, 0.3f}));
    bool fell = false;
    // The box has 1.25 m to fall to the zone's top at y 2, about half a second; 75 steps allow
    // 1.5. The sensor pair is read after the loop, so it must also have been kept while nothing
    // there moved.
    for (int i = 0; i < 75 && !fell; ++i) {
        world.step(kDt);
        fell = hasPair(world, zone, fallerCollider);
    }
    EXPECT_TRUE(fell) << "the box fell into the zone";
    EXPECT_TRUE(hasPair(world, sensor, wall)) << "the wall was moved into the carried volume";
}

TEST_F(TriggerScene, DisablingEitherSideOrRemovingLeavesTheSet) {
    world.setBodyPose(probe, at({0, 1, 0}));
    world.step(kDt);
    ASSERT_TRUE(hasPair(world, zone, probeCollider));

    // Switching the zone off drops its pair straight away; after switching it on, the test steps
    // once before expecting the pair again.
    world.setColliderEnabled(zone, false);
    EXPECT_FALSE(hasPair(world, zone, probeCollider)) << "leaves at once, not only after the next step";
    world.step(kDt);
    EXPECT_FALSE(hasPair(world, zone, probeCollider));
    world.setColliderEnabled(zone, true);
    world.step(kDt);
    EXPECT_TRUE(hasPair(world, zone, probeCollider));

    world.setColliderEnabled(probeCollider, false);
    world.step(kDt);
    EXPECT_FALSE(hasPair(world, zone, probeCollider));
    world.setColliderEnabled(probeCollider, true);
    world.step(kDt);
    EXPECT_TRUE(hasPair(world, zone, probeCollider));

    // Removal must clear the pair without a step too, or the list would hold a dead handle.
    world.removeCollider(probeCollider);
    EXPECT_TRUE(world.triggerPairs().empty());
    world.step(kDt);
    EXPECT_TRUE(world.triggerPairs().empty());
}

TEST_F(TriggerScene, PairsNeedABodyOrAMoverOnOneSide) {
    // A static box inside a static trigger is scenery, not an event.
    const ColliderHandle crate = addBox(world, {0, 0.5f, 0}, {0.2f, 0.2f, 0.2f}, 70);
    // A trigger carried by a body does see static colliders.
    BodyDesc carrierDesc;
    carrierDesc.isKinematic = true;
    const BodyHandle carrier = world.addBody(carrierDesc, at({8, 0.3f, 0}));
    ColliderDesc sensorDesc = ColliderDesc::sphere(0.4f);
    sensorDesc.isTrigger = true;
    // A 0.4 m sphere at height 0.3 dips 0.1 m into the floor and also overlaps the pillar, so both
    // static boxes should be reported.
    const ColliderHandle sensor = world.addCollider(carrier, sensorDesc);
    const ColliderHandle pillar = addBox(world, {8, 1, 0}, {0.2f, 1, 0.2f}, 71);
    // The mover counts as moving.
    CharacterMover mover(world, MoverDesc{}, {0, 1, 0});
    world.step(kDt);
    EXPECT_FALSE(hasPair(world, zone, crate));
    EXPECT_FALSE(hasPair(world, zone, floor));
    EXPECT_TRUE(hasPair(world, sensor, pillar));
    EXPECT_TRUE(hasPair(world, sensor, floor));
    EXPECT_TRUE(hasPair(world, zone, mover.collider()));
}

TEST_F(TriggerScene, TwoTriggersOverlappingAreOnePair) {
    BodyDesc carrierDesc;
    carrierDesc.isKinematic = true;
    const BodyHandle carrier = world.addBody(carrierDesc, at({0, 1, 0}));
    ColliderDesc sensorDesc = ColliderDesc::sphere(0.3f);
    sensorDesc.isTrigger = true;
    const ColliderHandle sensor = world.addCollider(carrier, sensorDesc);
    world.step(kDt);
    const auto& pairs = world.triggerPairs();
    // Which of the two is listed as the trigger is left open; what matters is that the overlap is
    // counted once and not from each side.
    EXPECT_EQ(std::count_if(pairs.begin(), pairs.end(),
                            [&](const TriggerPair& p) {
                                return (p.trigger == zone && p.other == sensor) ||
                                       (p.trigger == sensor && p.other == zone);
                            }),
              1);
}

TEST_F(TriggerScene, TriggersPushNothingAndIgnoredPairsAreNotReported) {
    // A dynamic box dropped through the trigger lands on the floor below it.
    ColliderHandle fallerCollider;
    const BodyHandle faller =
        addBoxBody(world, {0, 1.5f, 0}, {0.25f, 0.25f, 0.25f}, 1.0f, false, 61, &fallerCollider);
    world.step(kDt);
    EXPECT_TRUE(hasPair(world, zone, fallerCollider));
    stepFor(world, 1.5f);
    EXPECT_NEAR(world.bodyPose(faller).position.y, 0.25f, 0.02f);

    world.setBodyPose(probe, at({0, 1.5f, 0}));
    world.ignoreCollision(zone, probeCollider);
    world.step(kDt);
    EXPECT_FALSE(hasPair(world, zone, probeCollider));
    // Passing false lifts the exemption. The probe has not moved in between, so the pair returning
    // shows that a resting overlap is looked at again.
    world.ignoreCollision(zone, probeCollider, false);
    world.step(kDt);
    EXPECT_TRUE(hasPair(world, zone, probeCollider));
}

// --- bodies and contacts ---------------------------------------------------------------------------

TEST(Bodies, ReleasedBodyFallsOntoTheFloorReportsTheContactOnceAndFreezesWhenCaught) {
    PhysicsWorld world;
    const ColliderHandle floor = addFloor(world, 1);
    ColliderHandle boxCollider;
    const BodyHandle box =
        addBoxBody(world, {0, 2.25f, 0}, {0.25f, 0.25f, 0.25f}, 2.0f, true, 2, &boxCollider);

    stepFor(world, 0.5f);
    EXPECT_FLOAT_EQ(world.bodyPose(box).position.y, 2.25f) << "a kinematic body stays where it is put";

    world.setKinematic(box, false);
    std::vector<ContactEvent> began;
    for (int i = 0; i < 100; ++i) {
        world.step(kDt);
        // Copied out after each step, as the list holds the contacts that began in that step; over
        // 100 steps a resting box must add nothing more.
        began.insert(began.end(), world.contactsBegan().begin(), world.contactsBegan().end());
    }
    EXPECT_NEAR(world.bodyPose(box).position.y, 0.25f, 0.01f);
    ASSERT_EQ(began.size(), 1u) << "resting on the floor is one contact, not one per step";
    const ContactEvent& hit = began[0];
    EXPECT_EQ(hit.a, floor);
    EXPECT_EQ(hit.b, boxCollider);
    EXPECT_EQ(hit.userIdA, 1u);
    EXPECT_EQ(hit.userIdB, 2u);
    // Dropped from 2 m: about sqrt(2 g h) = 6.3 m/s when it lands.
    EXPECT_NEAR(hit.relativeSpeed, 6.3f, 0.4f);
    EXPECT_NEAR(hit.point.y, 0.0f, 0.05f);
    EXPECT_LT(hit.normal.y, -0.9f) << "points from the box toward the floor";

    // Lifted while still dynamic, then frozen. From there it must hang at 3 with its speed
    // reported as zero, whatever gravity gave it before.
    world.setBodyPose(box, at({0, 3, 0}));
    world.setKinematic(box, true);
    stepFor(world, 0.5f);
    EXPECT_FLOAT_EQ(world.bodyPose(box).position.y, 3.0f);
    EXPECT_FLOAT_EQ(world.velocity(box).y, 0.0f);
}

// A thin thing dropped from about a hand's height onto a floor slab thinner than a step of its
// fall: where a step ends past the slab's middle, the solver would push it out below.
TEST(Bodies, AContinuousThinBodyLandsOnAThinSlabFromAnyHeight) {
    // Landing speeds run from about 5.4 to 7.1 m/s, or 0.11 to 0.14 m a step, more than the slab's
    // 0.1 m. Varying the height by 5 cm at a time shifts where in the slab a step would end, so a
    // lucky phase cannot hide a miss.
    for (int cm = 150; cm <= 260; cm += 5) {
        PhysicsWorld world;
        addBox(world, {0, -0.05f, 0}, {5, 0.05f, 5}, 1); // a 0.1 m slab, its top at 0
        BodyDesc body;
        body.mass = 0.5f;
        body.continuous = true;
        const BodyHandle note = world.addBody(body, at({0, float(cm) / 100, 0}));
        world.addCollider(note, ColliderDesc::box({0.08f, 0.03f, 0.055f}));
        stepFor(world, 2);
        EXPECT_NEAR(world.bodyPose(note).position.y, 0.03f, 0.01f) << "dropped from " << cm << " cm";
        EXPECT_NEAR(world.velocity(note).y, 0.0f, 0.05f) << "dropped from " << cm << " cm";
    }
}

TEST(Bodies, HingedBoardHangsUntilTheJointGoes) {
    PhysicsWorld world;
    addFloor(world);
    // A board 1 m tall hanging from its top edge at y = 2.
    const BodyHandle board = addBoxBody(world, {0, 1.5f, 0}, {0.5f, 0.5f, 0.05f}, 3.0f, false, 5);
    HingeDesc hinge;
    // The anchor is in the board's own frame: half a metre above its centre is the top edge, world
    // y 2.
    hinge.anchor = {0, 0.5f, 0};
    hinge.axis = {1, 0, 0};
    const JointHandle joint = world.addHinge(board, hinge);
    world.setVelocity(board, {0, 0, 1});
    stepFor(world, 2.0f);
    const Pose hanging = world.bodyPose(board);
    // The anchor is carried through the board's pose. However far the board has swung, this point
    // has to stay at y 2, z 0.
    const glm::vec3 topEdge = hanging.position + hanging.rotation * glm::vec3(0, 0.5f, 0);
    EXPECT_NEAR(topEdge.y, 2.0f, 0.02f);
    EXPECT_NEAR(topEdge.z, 0.0f, 0.02f);
    EXPECT_GT(hanging.position.y, 1.4f);

    world.removeJoint(joint);
    EXPECT_FALSE(world.contains(joint));
    stepFor(world, 1.5f);
    // The bound suits any landing: the centre is at 0.5 if the board stands and lower if it lies
    // flat.
    EXPECT_LT(world.bodyPose(board).position.y, 0.6f) << "free of its hinge the board drops to the floor";
    EXPECT_THROW(world.removeJoint(joint), PhysicsError);
}

TEST(Bodies, IgnoredCollisionLetsABodyPassAndRestoringStopsIt) {
    PhysicsWorld world;
    const ColliderHandle shelf = addBox(world, {0, 1, 0}, {1, 0.05f, 1}, 1);
    addFloor(world, 2);
    ColliderHandle boxCollider;
    const BodyHandle box = addBoxBody(world, {0, 2, 0}, {0.2f, 0.2f, 0.2f}, 1.0f, false, 3, &boxCollider);
    world.ignoreCollision(shelf, boxCollider);
    EXPECT_TRUE(world.collisionIgnored(boxCollider, shelf));
    stepFor(world, 1.5f);
    EXPECT_NEAR(world.bodyPose(box).position.y, 0.2f, 0.01f) << "fell through the shelf onto the floor";

    world.ignoreCollision(shelf, boxCollider, false);
    world.setBodyPose(box, at({0, 2, 0}));
    // The speed is cleared so that the second drop starts from rest like the first. The shelf's
    // top at 1.05 plus the half size 0.2 gives the expected 1.25.
    world.setVelocity(box, {0, 0, 0});
    stepFor(world, 1.5f);
    EXPECT_NEAR(world.bodyPose(box).position.y, 1.25f, 0.01f) << "stopped by the shelf again";
}

TEST(Bodies, OneColliderOfACompoundIgnoresWhileTheOtherStillCollides) {
    PhysicsWorld world;
    addFloor(world);
    const ColliderHandle shelf = addBox(world, {0, 1, 0}, {1, 0.05f, 1}, 1);
    // A plate with a peg hanging under it; the peg ignores the shelf, the plate does not.
    BodyDesc desc;
    const BodyHandle body = world.addBody(desc, at({0, 2, 0}));
    const ColliderHandle plate = world.addCollider(body, ColliderDesc::box({0.5f, 0.05f, 0.5f}));
    const ColliderHandle peg =
        world.addCollider(body, ColliderDesc::box({0.1f, 0.3f, 0.1f}), at({0, -0.4f, 0}));
    // The exemption belongs to the peg alone. The plate stops at 1.05 + 0.05 = 1.1, which puts the
    // peg's centre 0.4 lower at 0.7, spanning 0.4 to 1.0: into the shelf and short of the floor.
    world.ignoreCollision(peg, shelf);
    stepFor(world, 2.0f);
    EXPECT_NEAR(world.colliderWorldPose(plate).position.y, 1.1f, 0.01f) << "the plate rests on the shelf";
    EXPECT_NEAR(world.colliderWorldPose(peg).position.y, 0.7f, 0.01f) << "the peg hangs through it";
    // Rays name the collider they hit, not just the body.
    const auto fromAbove = world.raycast({0.3f, 3, 0}, {0, -1, 0}, 5.0f);
    ASSERT_TRUE(fromAbove);
    EXPECT_EQ(fromAbove->collider, plate);
    EXPECT_EQ(fromAbove->body, body);
    const auto fromSide = world.raycast({-2, 0.7f, 0}, {1, 0, 0}, 5.0f);
    ASSERT_TRUE(fromSide);
    EXPECT_EQ(fromSide->collider, peg);
    EXPECT_NEAR(fromSide->point.x, -0.1f, 0.01f);
}

TEST(Bodies, ConvexMeshBodyRestsOnItsFaces) {
    PhysicsWorld world;
    addFloor(world);
    // A wedge: a 1 m cube cut along a diagonal, dropped from a metre up.
    const std::vector<glm::vec3> wedge = {{-0.5f, -0.5f, -0.5f}, {0.5f, -0.5f, -0.5f}, {-0.5f, -0.5f, 0.5f},
                                          {0.5f, -0.5f, 0.5f},   {-0.5f, 0.5f, -0.5f}, {0.5f, 0.5f, -0.5f}};
    BodyDesc desc;
    const BodyHandle body = world.addBody(desc, at({0, 1.5f, 0}));
    world.addCollider(body, ColliderDesc::mesh(wedge, {}, true));
    stepFor(world, 3.0f);
    EXPECT_TRUE(world.isSleeping(body));
    const auto down = world.raycast({0.2f, 3, -0.4f}, {0, -1, 0}, 5.0f);
    ASSERT_TRUE(down);
    // On its square face the sloped top, 0.1 m in from the tall edge, is 0.9 m up.
    EXPECT_NEAR(down->point.y, 0.9f, 0.01f);
    // The pose gives the origin of the mesh's points, the middle of the uncut cube, and not the
    // centre of mass, which lies a third of the way up the wedge.
    EXPECT_NEAR(world.bodyPose(body).position.y, 0.5f, 0.01f);
}

TEST(Bodies, ForceModesChangeVelocityAsDocumented) {
    struct Case {
        ForceMode mode;
        float expectedSpeed; // 2 kg body, 10 units along x, one step of 0.02 s, no gravity
    };
    // In numbers: 0.1, 0.2, 5 and 10 m/s. Force and Acceleration act over the step and so carry
    // kDt, Impulse and VelocityChange do not; Force and Impulse are divided by the mass of 2.
    const Case cases[] = {{ForceMode::Force, 10.0f / 2.0f * kDt},
                          {ForceMode::Acceleration, 10.0f * kDt},
                          {ForceMode::Impulse, 10.0f / 2.0f},
                          {ForceMode::VelocityChange, 10.0f}};
    for (const Case& c : cases) {
        SCOPED_TRACE(int(c.mode));
        PhysicsWorld world;
        const BodyHandle body = addBoxBody(world, {0, 5, 0}, {0.5f, 0.5f, 0.5f}, 2.0f, false, 1);
        world.setUseGravity(body, false);
        world.addForce(body, {10, 0, 0}, c.mode);
        world.step(kDt);
        EXPECT_NEAR(world.velocity(body).x, c.expectedSpeed, 1e-4f);
        EXPECT_NEAR(world.velocity(body).y, 0.0f, 1e-6f);
    }
    PhysicsWorld world;
    const BodyHandle body = addBoxBody(world, {0, 5, 0}, {0.5f, 0.5f, 0.5f}, 2.0f, false, 1);
    world.setUseGravity(body, false);
    // The point is in world space, 0.5 m along x from the centre. Linear speed is 10 / 2 = 5 as
    // for a central push; the turning part, 0.5 * 10 about y, comes out negative, so its size is
    // compared.
    world.addForceAtPosition(body, {0, 0, 10}, {0.5f, 5, 0}, ForceMode::Impulse);
    world.step(kDt);
    EXPECT_NEAR(world.velocity(body).z, 5.0f, 1e-3f);
    EXPECT_GT(std::fabs(world.angularVelocity(body).y), 1.0f) << "pushed off centre, the body spins";
}

TEST(Bodies, KinematicBodyMovedAlongPushesADynamicOne) {
    PhysicsWorld world;
    addFloor(world);
    const BodyHandle pusher = addBoxBody(world, {-1, 0.5f, 0}, {0.5f, 0.5f, 0.5f}, 10.0f, true, 1);
    const BodyHandle crate = addBoxBody(world, {0.3f, 0.3f, 0}, {0.3f, 0.3f, 0.3f}, 1.0f, false, 2);
    stepFor(world, 0.5f);
    for (int i = 1; i <= 50; ++i) {
        // Each target is worked out from the start, so no error adds up. The pusher advances 1 m
        // in all and its face ends at 0.5, which leaves the crate's centre at 0.8 or more; 0.55 is
        // a loose bound.
        world.moveKinematic(pusher, at({-1.0f + 0.02f * float(i), 0.5f, 0}));
        world.step(kDt);
    }
    EXPECT_GT(world.bodyPose(crate).position.x, 0.55f);
    EXPECT_THROW(world.moveKinematic(crate, at({0, 0, 0})), PhysicsError);
}

TEST(Bodies, RemovedBodyLeavesItsCollidersAsStaticWhereItWas) {
    PhysicsWorld world;
    ColliderHandle collider;
    const BodyHandle body = addBoxBody(world, {3, 4, 5}, {0.5f, 0.5f, 0.5f}, 1.0f, true, 9, &collider);
    // The collider outlives its body: it keeps its handle and its place, with the top at 4 + 0.5 =
    // 4.5, and reports no body. The body's handle is dead from here on.
    world.removeBody(body);
    EXPECT_FALSE(world.contains(body));
    EXPECT_FALSE(world.colliderBody(collider).valid());
    const auto hit = world.raycast({3, 10, 5}, {0, -1, 0}, 20.0f);
    ASSERT_TRUE(hit);
    EXPECT_EQ(hit->collider, collider);
    EXPECT_NEAR(hit->point.y, 4.5f, 1e-3f);
    EXPECT_THROW(world.velocity(body), PhysicsError);
}

TEST(Bodies, BadInputIsRefusedAndChangesNothing) {
    PhysicsWorld world;
    const BodyHandle body = addBoxBody(world, {0, 1, 0}, {0.5f, 0.5f, 0.5f}, 1.0f, true, 1);
    const std::vector<glm::vec3> quad = {{-1, 0, -1}, {1, 0, -1}, {1, 0, 1}, {-1, 0, 1}};
    // Accepted because this body is kinematic; the loose one below is dynamic and refuses the same
    // kind of mesh. The rule also holds the other way, so a body that carries such a mesh cannot
    // be made dynamic.
    world.addCollider(body, ColliderDesc::mesh(quad, {0, 1, 2, 0, 2, 3}, false));
    EXPECT_THROW(world.setKinematic(body, false), PhysicsError) << "a triangle mesh cannot tumble";
    EXPECT_TRUE(world.isKinematic(body));

    BodyDesc dynamic;
    const BodyHandle loose = world.addBody(dynamic, at({0, 0, 0}));
    EXPECT_THROW(world.addCollider(loose, ColliderDesc::mesh(quad, {0, 1, 2}, false)), PhysicsError);
    EXPECT_TRUE(world.bodyColliders(loose).empty());

    BodyDesc weightless;
    weightless.mass = 0.0f;
    EXPECT_THROW(world.addBody(weightless, at({0, 0, 0})), PhysicsError);
    EXPECT_THROW(world.setMass(body, -1.0f), PhysicsError);
    EXPECT_FLOAT_EQ(world.mass(body), 1.0f);

    ColliderDesc badLayer = ColliderDesc::box({1, 1, 1});
    badLayer.layer = 32;
    EXPECT_THROW(world.addCollider(badLayer, at({0, 0, 0})), PhysicsError);
    EXPECT_THROW(world.addCollider(ColliderDesc::box({1, 0, 1}), at({0, 0, 0})), PhysicsError);
    EXPECT_THROW(world.addCollider(ColliderDesc::mesh(quad, {0, 1, 9}, false), at({0, 0, 0})), PhysicsError);
    EXPECT_THROW(world.addCollider(ColliderDesc::box({1, 1, 1}), at({NAN, 0, 0})), PhysicsError);
    EXPECT_THROW(world.step(0.0f), PhysicsError);

    const ColliderHandle gone = addBox(world, {0, 0, 0}, {1, 1, 1});
    world.removeCollider(gone);
    // Adding right after removing takes the freed slot. Both handles share an index, so something
    // else in the handle has to tell them apart, or the old one would act on the new collider.
    const ColliderHandle reused = addBox(world, {0, 0, 0}, {1, 1, 1});
    EXPECT_EQ(reused.index, gone.index) << "the slot is reused...";
    EXPECT_THROW(world.setColliderEnabled(gone, false), PhysicsError) << "...but the old handle stays dead";
    EXPECT_TRUE(world.colliderEnabled(reused));
    EXPECT_THROW(world.ignoreCollision(reused, reused), PhysicsError);
}

// --- determinism ---------------------------------------------------------------------------------

// A little of everything that moves: a stack that topples, a kinematic sweeper, a hinged board,
// a trigger and a mover walking into the stack.
struct Snapshot {
    std::vector<Pose> poses;
    std::vector<TriggerPair> pairs;
    std::vector<glm::vec3> contactPoints;
    glm::vec3 mover{0.0f};
};

Snapshot runBusyScene() {
    PhysicsWorld world;
    addFloor(world);
    addBox(world, {0, 1, 0}, {3, 1, 1.5f}, 2, 0, true);
    std::vector<BodyHandle> bodies;
    for (int i = 0; i < 6; ++i)
        bodies.push_back(addBoxBody(world, {0.05f * float(i), 0.3f + 0.61f * float(i), 1}, {0.3f, 0.3f, 0.3f},
                                    1.0f, false, 10));
    const BodyHandle sweeper = addBoxBody(world, {-3, 0.4f, 1}, {0.2f, 0.4f, 1}, 5.0f, true, 20);
    const BodyHandle board = addBoxBody(world, {3, 2, 0}, {0.5f, 0.5f, 0.05f}, 2.0f, false, 30);
    HingeDesc hinge;
    hinge.anchor = {0, 0.5f, 0};
    world.addHinge(board, hinge);
    world.setAngularVelocity(board, {2, 0, 0});
    CharacterMover mover(world, MoverDesc{}, {0, 1.1f, -3});

    Snapshot out;
    for (int i = 0; i < 150; ++i) {
        // The sweeper covers 0.04 m a step and meets the bottom box, whose near face starts at x
        // -0.3, after about 63 steps. The sweeper's target, the mover and the world step keep this
        // order in both runs, as their results have to match bit for bit.
        world.moveKinematic(sweeper, at({-3.0f + 0.04f * float(i), 0.4f, 1}));
        mover.move({0, -0.05f, 0.05f}, kDt);
        world.step(kDt);
        for (const ContactEvent& c : world.contactsBegan())
            out.contactPoints.push_back(c.point);
    }
    bodies.push_back(sweeper);
    bodies.push_back(board);
    for (BodyHandle b : bodies)
        out.poses.push_back(world.bodyPose(b));
    out.pairs = world.triggerPairs();
    out.mover = mover.position();
    return out;
}

TEST(Determinism, SameSceneTwiceGivesBitIdenticalResults) {
    const Snapshot first = runBusyScene();
    const Snapshot second = runBusyScene();
    // Sizes are compared first with ASSERT, since memcmp reads as many bytes as the first run has
    // and would run past a shorter second one.
    ASSERT_EQ(first.poses.size(), second.poses.size());
    EXPECT_EQ(std::memcmp(first.poses.data(), second.poses.data(), first.poses.size() * sizeof(Pose)), 0);
    ASSERT_EQ(first.contactPoints.size(), second.contactPoints.size());
    EXPECT_EQ(std::memcmp(first.contactPoints.data(), second.contactPoints.data(),
                          first.contactPoints.size() * sizeof(glm::vec3)),
              0);
    // Handles are part of the pairs, so equality also requires both runs to have handed out the
    // same ones.
    EXPECT_EQ(first.pairs, second.pairs);
    EXPECT_EQ(std::memcmp(&first.mover, &second.mover, sizeof(glm::vec3)), 0);
    // The scene really did something.
    EXPECT_FALSE(first.contactPoints.empty());
    EXPECT_FALSE(first.pairs.empty());
}

} // namespace
} // namespace wendra::physics
