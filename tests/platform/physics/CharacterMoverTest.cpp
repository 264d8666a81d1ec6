/*
 * Drives a CharacterMover through small box-built scenes and checks where it ends up, whether it
 * is grounded and what it reports touching. The fixture supplies a world with a floor, and spawn()
 * puts a settled mover in it; Walker then turns a horizontal speed into one displacement per step
 * of kDt. A move acts on the mover at once, while trigger pairs and falling bodies advance with
 * world.step(), so tests that watch those call both, the move first. The slope and lifetime tests
 * build worlds of their own.
 */
#include "platform/physics/CharacterMover.h"

#include "PhysicsScene.h"
#include "platform/physics/PhysicsError.h"

#include <algorithm>
#include <cmath>
#include <gtest/gtest.h>
#include <memory>

namespace wendra::physics {
namespace {

using test::addBox;
using test::addBoxBody;
using test::addFloor;
using test::addRamp;
using test::addStairs;
using test::at;
using test::kDt;

constexpr float kRadius = 0.4f;
constexpr float kStand = 2.76f;
constexpr float kCrouch = 1.8f;
constexpr float kSkin = 0.08f;

// Walks the mover the way the player controller does: a horizontal speed, and a fall speed that
// grows under gravity in the air and is held small on the ground so the mover keeps touching it.
struct Walker {
    CharacterMover& mover;
    float fallSpeed = 0.0f;

    void step(glm::vec3 horizontal) {
        // The grounded state comes from the previous move, so it has to be read before this one.
        // On the ground the push is 1 m/s, or 0.02 m a step; in the air the speed gains 9.81 *
        // 0.02 = 0.196 m/s each step, and landing resets it.
        fallSpeed = mover.isGrounded() ? 1.0f : fallSpeed + 9.81f * kDt;
        mover.move(glm::vec3(horizontal.x, -fallSpeed, horizontal.z) * kDt, kDt);
    }
    void walk(glm::vec3 horizontal, float seconds) {
        for (int i = 0; i < int(std::lround(seconds / kDt)); ++i)
            step(horizontal);
    }
};

// Feet of the capsule: the position is its middle (centre offset zero).
float feet(const CharacterMover& mover) {
    return mover.position().y - mover.height() * 0.5f;
}

class MoverScene : public ::testing::Test {
protected:
    PhysicsWorld world;
    ColliderHandle floor = addFloor(world);
    // Declared after the world, so it is destroyed before it.
    std::unique_ptr<CharacterMover> mover;

    CharacterMover& spawn(glm::vec3 feetAt, float height = kStand) {
        MoverDesc desc;
        desc.radius = kRadius;
        desc.height = height;
        desc.skinWidth = kSkin;
        desc.userId = 99;
        // A capsule with its feet at feetAt has its middle half a height up; the skin is added so
        // it starts clear of a floor at that level. Standing at y 0 this gives 1.38 + 0.08 = 1.46.
        mover =
            std::make_unique<CharacterMover>(world, desc, feetAt + glm::vec3(0, height * 0.5f + kSkin, 0));
        // Fifty idle steps let it fall and come to rest, so tests begin grounded.
        Walker{*mover}.walk({0, 0, 0}, 1.0f);
        return *mover;
    }
};

TEST_F(MoverScene, SettlesOnTheFloorASkinAboveIt) {
    CharacterMover& m = spawn({0, 0.5f, 0});
    EXPECT_TRUE(m.isGrounded());
    EXPECT_TRUE(m.collisionFlags() & kCollidedBelow);
    EXPECT_NEAR(feet(m), kSkin, 0.003f);
    ASSERT_FALSE(m.hits().empty());
    EXPECT_EQ(m.hits()[0].collider, floor);
    EXPECT_GT(m.hits()[0].normal.y, 0.99f);
}

TEST_F(MoverScene, SlidesAlongAWallAndNeverPassesIt) {
    const ColliderHandle wall = addBox(world, {2, 1.5f, 0}, {0.1f, 1.5f, 10}, 7);
    CharacterMover& m = spawn({0, 0, 0});
    Walker walker{m};
    bool sawWall = false;
    // Each step offers 0.06 m along both axes: the wall is reached after about 25 steps, and the
    // full 150 amount to 9 m in z if the wall takes away just the x part.
    for (int i = 0; i < 150; ++i) {
        walker.step({3, 0, 3});
        EXPECT_LE(m.position().x, 1.9f - kRadius + 1e-3f);
        sawWall = sawWall || std::any_of(m.hits().begin(), m.hits().end(), [&](const MoverHit& h) {
                      return h.collider == wall && h.userId == 7 && h.normal.x < -0.99f;
                  });
    }
    EXPECT_TRUE(sawWall);
    EXPECT_TRUE(m.collisionFlags() & kCollidedSides);
    EXPECT_GT(m.position().z, 8.0f) << "kept sliding along the wall";
    EXPECT_TRUE(m.isGrounded());

    // One huge stride into a thin wall stops at the wall too.
    m.setPosition({0, m.position().y, 0});
    // The target at x 6 is clear of the 0.2 m wall, so testing the end position alone would find
    // nothing; the path has to be swept.
    m.move({6, 0, 0}, kDt);
    EXPECT_LE(m.position().x, 1.9f - kRadius + 1e-3f);
}

TEST_F(MoverScene, ClimbsAndDescendsStairsStayingGrounded) {
    addStairs(world, 8, 0.25f, 0.3f, 2.0f, 100);
    addBox(world, {0, 1, 6.4f}, {1.5f, 1, 2}, 200); // the landing at the top, 2 m up
    CharacterMover& m = spawn({0, 0, 0});
    Walker walker{m};
    walker.walk({0, 0, 2}, 3.0f);
    EXPECT_GT(m.position().z, 2.0f + 8 * 0.3f) << "walked up the whole flight";
    EXPECT_NEAR(feet(m), 2.0f + kSkin, 0.01f);

    int airborne = 0;
    for (int i = 0; i < 150; ++i) {
        // At 0.04 m a step along a pitch of 0.25 over 0.3 the feet must sink 0.033 m on average,
        // more than the 0.02 m the walker pushes down, so the mover itself has to reach for the
        // next stair.
        walker.step({0, 0, -2});
        airborne += m.isGrounded() ? 0 : 1;
    }
    EXPECT_LT(m.position().z, 2.0f);
    EXPECT_NEAR(feet(m), kSkin, 0.01f);
    EXPECT_EQ(airborne, 0) << "stepped down each step without leaving the ground";
}

TEST_F(MoverScene, StepsAboveTheStepOffsetBlock) {
    addStairs(world, 1, 0.4f, 2.0f, 2.0f, 100);
    CharacterMover& m = spawn({0, 0, 0});
    // The 4 m on offer would carry it onto the block; held by the riser at z 2 it can get no
    // further than 1.6, and its feet must not have been lifted either.
    Walker{m}.walk({0, 0, 2}, 2.0f);
    EXPECT_LT(m.position().z, 2.0f - kRadius + 0.01f);
    EXPECT_NEAR(feet(m), kSkin, 0.01f);
}

TEST_F(MoverScene, ClimbsGentleSlopesButNotSteepOnes) {
    struct Case {
        float degrees;
        bool climbs;
    };
    for (const Case c : {Case{30.0f, true}, Case{60.0f, false}}) {
        SCOPED_TRACE(c.degrees);
        PhysicsWorld slopeWorld;
        addFloor(slopeWorld);
        addRamp(slopeWorld, c.degrees, 2.0f, 50);
        MoverDesc desc;
        desc.radius = kRadius;
        desc.height = kCrouch;
        CharacterMover m(slopeWorld, desc, {0, kCrouch * 0.5f + kSkin, 0});
        Walker walker{m};
        float highest = 0.0f;
        for (int i = 0; i < 200; ++i) {
            walker.step({0, 0, 2});
            // The peak is kept because the walk may run past the top: 200 steps offer 8 m, while
            // the 30 degree ramp, 6 m long, ends near z 7.2. It rises 3 m, so 2 m proves a real
            // climb.
            highest = std::max(highest, feet(m));
        }
        if (c.climbs) {
            EXPECT_GT(highest, 2.0f);
        } else {
            EXPECT_LT(highest, 0.35f) << "no higher than one step offset up the slope's foot";
            EXPECT_LT(m.position().z, 2.0f);
        }
    }
}

TEST_F(MoverScene, StandingUpUnderALowCeilingIsRefused) {
    addBox(world, {0, 2.45f, 5}, {3, 0.25f, 3}, 8); // underside at 2.2 m
    CharacterMover& m = spawn({0, 0, 5}, kCrouch);
    const glm::vec3 crouched = m.position();

    // Standing up needs 2.76 m plus skin where 2.2 m is free. The same call succeeds further down
    // once the mover is in the open, so the answer depends on the surroundings.
    EXPECT_FALSE(m.fits(kStand, m.center()));
    EXPECT_FALSE(m.setHeight(kStand));
    EXPECT_FLOAT_EQ(m.height(), kCrouch);
    EXPECT_EQ(m.position(), crouched);
    // A jump hits the ceiling: flagged from above, and the capsule keeps its skin below it.
    m.move({0, 1.0f, 0}, kDt);
    EXPECT_TRUE(m.collisionFlags() & kCollidedAbove);
    EXPECT_NEAR(m.position().y + kCrouch * 0.5f, 2.2f - kSkin, 0.003f);
    // Still free to walk about crouched.
    Walker walker{m};
    walker.walk({0, 0, 2}, 2.0f);
    EXPECT_GT(m.position().z, 8.5f) << "out from under the ceiling";

    EXPECT_TRUE(m.fits(kStand, m.center()));
    const float feetBefore = feet(m);
    EXPECT_TRUE(m.setHeight(kStand));
    EXPECT_FLOAT_EQ(m.height(), kStand);
    EXPECT_NEAR(feet(m), feetBefore, 1e-4f) << "stands up from the floor, not from the middle";
    walker.walk({0, 0, 0}, 0.2f);
    EXPECT_TRUE(m.isGrounded());
    EXPECT_TRUE(m.setHeight(kCrouch));
    EXPECT_NEAR(feet(m), feetBefore, 1e-4f);
}

// A crawl hole seen from the room: the lintel is above the crouched capsule's head but below
// where a step up would lift it. Walking in must not depend on the step's extra height.
TEST_F(MoverScene, WalksCrouchedUnderALintelLowerThanAStepUpWouldLiftIt) {
    const float top = kCrouch + 2 * kSkin;                    // the crouched capsule's top, skin included
    const float underside = top + 0.5f * 0.3f;                // above its head, below head plus step offset
    // In numbers the capsule's top is at 1.96, the underside at 2.11, and a lifted top would be at
    // 2.26, inside the slab.
    addBox(world, {0, underside + 0.5f, 6}, {3, 0.5f, 2}, 8); // a slab from z 4 to z 8
    CharacterMover& m = spawn({0, 0, 2}, kCrouch);
    Walker walker{m};
    walker.walk({0, 0, 2}, 2.5f);
    EXPECT_GT(m.position().z, 6.0f) << "stopped at the lintel, at z " << m.position().z;
    EXPECT_TRUE(m.isGrounded());
    EXPECT_NEAR(feet(m), kSkin, 0.01f) << "walked in on the floor";
}

TEST_F(MoverScene, WalksThroughTriggersWhichStillSeeIt) {
    const ColliderHandle zone = addBox(world, {0, 1, 3}, {2, 1, 0.5f}, 40, 0, true);
    CharacterMover& m = spawn({0, 0, 0});
    Walker walker{m};
    bool inside = false;
    for (int i = 0; i < 100; ++i) {
        walker.step({0, 0, 3});
        // Trigger pairs are refreshed by the world step, so it follows the move; the capsule
        // overlaps the zone for about 30 of the 100 steps.
        world.step(kDt);
        for (const TriggerPair& p : world.triggerPairs())
            inside = inside || (p.trigger == zone && p.other == m.collider() && p.otherUserId == 99);
        for (const MoverHit& h : m.hits())
            EXPECT_NE(h.collider, zone);
    }
    EXPECT_TRUE(inside);
    EXPECT_GT(m.position().z, 5.0f);
}

TEST_F(MoverScene, IgnoredWallIsWalkedThrough) {
    const ColliderHandle wall = addBox(world, {0, 1.5f, 2}, {3, 1.5f, 0.1f}, 7);
    CharacterMover& m = spawn({0, 0, 0});
    world.ignoreCollision(m.collider(), wall);
    Walker{m}.walk({0, 0, 3}, 1.5f);
    EXPECT_GT(m.position().z, 3.0f);
}

TEST_F(MoverScene, BodiesLandOnItAndRaysSeeIt) {
    CharacterMover& m = spawn({0, 0, 0});
    const float top = m.position().y + m.height() * 0.5f;
    const BodyHandle box = addBoxBody(world, {0, top + 1.0f, 0}, {0.15f, 0.15f, 0.15f}, 1.0f, false, 5);
    // Half a second of free fall is about 1.2 m, more than the 0.85 m gap, so an unstopped box
    // would have its centre below the capsule's top by now.
    for (int i = 0; i < 25; ++i) {
        Walker{m}.step({0, 0, 0});
        world.step(kDt);
    }
    EXPECT_GT(world.bodyPose(box).position.y, top) << "the box is stopped by the capsule";
    EXPECT_NEAR(feet(m), kSkin, 0.003f) << "and does not shove the mover into the floor";

    const auto hit = world.raycast({0, 1, -5}, {0, 0, 1}, 10.0f);
    ASSERT_TRUE(hit);
    EXPECT_EQ(hit->collider, m.collider());
    EXPECT_EQ(hit->userId, 99u);
    EXPECT_FALSE(world.raycast({0, 1, -5}, {0, 0, 1}, 10.0f, ~layerBit(0)));
    // The player's eye sits inside its own capsule; its rays must not stop there.
    EXPECT_FALSE(world.raycast(m.position(), {0, 0, 1}, 10.0f));

    m.setEnabled(false);
    EXPECT_FALSE(world.raycast({0, 1, -5}, {0, 0, 1}, 10.0f));
    const glm::vec3 before = m.position();
    m.move({1, 0, 0}, kDt);
    EXPECT_EQ(m.position(), before) << "a disabled mover stays put";
    m.setEnabled(true);
    EXPECT_TRUE(world.raycast({0, 1, -5}, {0, 0, 1}, 10.0f));
}

TEST_F(MoverScene, VelocityIsTheLastMoveAndWarpingSkipsCollision) {
    addBox(world, {0, 1.5f, 2}, {3, 1.5f, 0.1f}, 7);
    CharacterMover& m = spawn({0, 0, 0});
    m.move({0.02f, 0, 0.03f}, kDt);
    EXPECT_NEAR(m.velocity().x, 1.0f, 1e-3f);
    EXPECT_NEAR(m.velocity().z, 1.5f, 1e-3f);

    m.setPosition({0, m.position().y, 4});
    EXPECT_FLOAT_EQ(m.position().z, 4.0f) << "teleported past the wall";
    // The floor is just as near as before, but a warp tests nothing, so the mover counts as
    // airborne until its next moves find the ground.
    EXPECT_FALSE(m.isGrounded());
    Walker{m}.walk({0, 0, 0}, 0.1f);
    EXPECT_TRUE(m.isGrounded());
    Walker{m}.walk({0, 0, -3}, 1.0f);
    EXPECT_GE(m.position().z, 2.1f + kRadius - 1e-3f) << "and the wall holds from the other side";
}

TEST_F(MoverScene, CarriedOutOfADoorThatSwingsIntoIt) {
    CharacterMover& m = spawn({0, 0, 0});
    // A door slab (static, moved by animation) closes onto the capsule.
    const ColliderHandle door = addBox(world, {0, 1.2f, 1.5f}, {1, 1.2f, 0.05f}, 12);
    // The slab now spans z 0.15 to 0.25, inside a capsule reaching to 0.4. The idle step that
    // follows must push it back to -0.25 or beyond, with no horizontal motion asked for.
    world.setColliderPose(door, at({0, 1.2f, 0.2f}));
    Walker{m}.step({0, 0, 0});
    EXPECT_LT(m.position().z, 0.2f - 0.05f - kRadius + 1e-3f) << "pushed out of the slab";
    EXPECT_NEAR(feet(m), kSkin, 0.01f);
}

TEST_F(MoverScene, BadInputIsRefused) {
    MoverDesc bad;
    bad.radius = 0.0f;
    EXPECT_THROW(CharacterMover(world, bad, {0, 1, 0}), PhysicsError);
    // Starting again from the defaults leaves one fault per case.
    bad = MoverDesc{};
    bad.slopeLimit = 120.0f;
    EXPECT_THROW(CharacterMover(world, bad, {0, 1, 0}), PhysicsError);
    bad = MoverDesc{};
    bad.layer = -1;
    EXPECT_THROW(CharacterMover(world, bad, {0, 1, 0}), PhysicsError);

    CharacterMover& m = spawn({0, 0, 0});
    EXPECT_THROW(m.move({0, 0, 0}, 0.0f), PhysicsError);
    EXPECT_THROW(m.move({NAN, 0, 0}, kDt), PhysicsError);
    EXPECT_THROW(m.setHeight(-1.0f), PhysicsError);
    EXPECT_FLOAT_EQ(m.height(), kStand);
    // The collider belongs to the mover: the world refuses to remove it or to make it a trigger
    // behind the mover's back.
    EXPECT_THROW(world.removeCollider(m.collider()), PhysicsError);
    EXPECT_THROW(world.setColliderTrigger(m.collider(), true), PhysicsError);
}

TEST(MoverLifetime, OutlivingItsWorldIsReportedAndDestroyingTheMoverFreesItsCollider) {
    auto world = std::make_unique<PhysicsWorld>();
    auto first = std::make_unique<CharacterMover>(*world, MoverDesc{}, glm::vec3(0, 1, 0));
    const ColliderHandle handle = first->collider();
    first.reset();
    EXPECT_FALSE(world->contains(handle));
    EXPECT_FALSE(world->raycast({0, 1, -5}, {0, 0, 1}, 10.0f));

    CharacterMover orphan(*world, MoverDesc{}, glm::vec3(0, 1, 0));
    // The world goes first here. The mover must notice instead of using it, and its own destructor
    // still runs afterwards, at the end of the test.
    world.reset();
    EXPECT_THROW(orphan.move({0, 0, 1}, kDt), PhysicsError);
    EXPECT_FALSE(orphan.enabled());
}

} // namespace
} // namespace wendra::physics
