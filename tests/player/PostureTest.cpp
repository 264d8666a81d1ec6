// Crouching and standing, the low places where the player cannot stand, and the crawl hole and
// duct where Wendra can neither see nor follow them.
#include "PlayerFixture.h"
#include "platform/navmesh/Navigation.h"
#include "platform/physics/CharacterMover.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "player/playerCrawl.h"

namespace wendra {
namespace {

class Posture : public testing::PlayerFixture {
protected:
    void SetUp() override {
        PlayerFixture::SetUp();
        loadHouse();
        standAt("Hall/HallSpot");
    }
    static constexpr const char* kButton = "Canvas/CrouchButtonParent/CrouchButton";
    playerCrawl& crawl() { return on<playerCrawl>(kButton); }
    bool tapCrouch() { return on<Button>(kButton).click(); }
    float bodyHeight() { return mover().mover->height(); } // the capsule as it is, not as asked
    void expectStanding() {
        EXPECT_FALSE(crawl().PlayerHukarSig);
        EXPECT_FALSE(controller().playerCrouch);
        EXPECT_EQ(mover().height, 2.76f);
        EXPECT_EQ(controller().forwardSpeed, 5);
        EXPECT_EQ(controller().backwardSpeed, 4);
        EXPECT_EQ(controller().sidestepSpeed, 5);
        EXPECT_EQ(at("Player/Head").transform().localPosition(), Vec3(0, 0.786f, 0));
        EXPECT_EQ(on<Image>(kButton).sprite, "stand-icon");
    }
    void expectCrouched() {
        EXPECT_TRUE(crawl().PlayerHukarSig);
        EXPECT_TRUE(controller().playerCrouch);
        EXPECT_EQ(mover().height, 1.8f);
        EXPECT_EQ(bodyHeight(), 1.8f);
        EXPECT_EQ(controller().forwardSpeed, 1);
        EXPECT_EQ(controller().backwardSpeed, 1);
        EXPECT_EQ(controller().sidestepSpeed, 1);
        EXPECT_EQ(at("Player/Head").transform().localPosition(), Vec3(0, 0.016f, 0));
        EXPECT_EQ(on<Image>(kButton).sprite, "crouch-icon");
    }
    // Walks straight ahead with the stick held at `y` for a while.
    void walk(float y, double seconds) {
        stick().setEnabled(false);
        stick().position = {0, y};
        stepSeconds(seconds);
        stick().position = {0, 0};
        steps(2);
        stick().setEnabled(true);
    }
    void faceNorth() { player().transform().setEulerAngles({0, 180, 0}); } // toward -z, into the wing
};

TEST_F(Posture, TheButtonCrouchesAndStandsBackExactly) {
    const float floorToMiddle = player().transform().position().y;
    ASSERT_TRUE(tapCrouch());
    steps(2);
    expectCrouched();
    EXPECT_NEAR(player().transform().position().y, floorToMiddle - (2.76f - 1.8f) / 2, 1e-3f)
        << "the feet stay on the floor";
    EXPECT_EQ(startingWith("oneshot crouch-down "), 1);
    ASSERT_TRUE(tapCrouch());
    steps(2);
    expectStanding();
    EXPECT_EQ(bodyHeight(), 2.76f);
    EXPECT_NEAR(player().transform().position().y, floorToMiddle, 1e-3f);
    EXPECT_EQ(startingWith("oneshot stand-up "), 1);
}

TEST_F(Posture, StandUpAlwaysSoundsEvenWhenStanding) {
    crawl().standUp();
    expectStanding();
    EXPECT_EQ(startingWith("oneshot stand-up "), 1);
}

TEST_F(Posture, UnderALowCeilingThePlayerCannotStand) {
    standAt("Wing/BeforeLowCeiling");
    faceNorth();
    walk(1, 1.5); // standing, the ceiling's edge holds the player back
    EXPECT_GT(player().transform().position().z, -6 + 0.3f);
    ASSERT_TRUE(tapCrouch());
    walk(1, 2.5); // crouched, in under it
    EXPECT_LT(player().transform().position().z, -7);
    EXPECT_FALSE(at("Canvas/CrouchButtonParent").activeSelf()) << "no button to stand up with in here";

    crawl().TaskOnClick(); // were the button there, it would refuse
    steps(2);
    expectCrouched();
    EXPECT_EQ(startingWith("oneshot stand-up "), 0);

    // Made to stand (a capture, a trap): the player is standing to everyone, and the capsule
    // grows as soon as it is out from under the ceiling.
    crawl().standUp();
    steps(2);
    EXPECT_FALSE(crawl().PlayerHukarSig);
    EXPECT_EQ(mover().height, 2.76f);
    EXPECT_EQ(bodyHeight(), 1.8f);
    player().transform().setEulerAngles({0, 0, 0});
    walk(1, 1);
    EXPECT_TRUE(at("Canvas/CrouchButtonParent").activeSelf());
    EXPECT_EQ(bodyHeight(), 2.76f);
    expectStanding();
}

TEST_F(Posture, InTheCrawlHoleWendraLosesThePlayer) {
    standAt("Wing/BeforeHole");
    faceNorth();
    walk(1, 1.5);
    EXPECT_GT(player().transform().position().z, -12) << "standing, the hole is too low";
    tapCrouch();
    brain().seePlayer = true;
    walk(1, 2.5);
    EXPECT_LT(player().transform().position().z, -13);
    EXPECT_TRUE(brain().playerInHole);
    EXPECT_TRUE(brain().playerHiding);
    EXPECT_FALSE(brain().seePlayer);
    brain().seePlayer = true;
    steps(1);
    EXPECT_FALSE(brain().seePlayer) << "kept out of sight every step inside";
    EXPECT_FALSE(at("Canvas/CrouchButtonParent").activeSelf());

    walk(1, 3); // out at the far end
    EXPECT_LT(player().transform().position().z, -16.5f);
    EXPECT_FALSE(brain().playerInHole);
    EXPECT_FALSE(brain().playerHiding);
    EXPECT_TRUE(at("Canvas/CrouchButtonParent").activeSelf());
    EXPECT_EQ(faults(), "");
}

TEST_F(Posture, LeavingTheHoleEndsHidingWhoeverSetIt) {
    tapCrouch();
    standAt("Wing/InHole");
    brain().playerHiding = true; // as a hiding place would
    player().transform().setPosition(at("Wing/BeforeHole").transform().position());
    steps(2);
    EXPECT_FALSE(brain().playerHiding);
}

TEST_F(Posture, TheDuctShutsWendrasEyesWhileThePlayerIsIn) {
    tapCrouch();
    standAt("Wing/BeforeDuct");
    faceNorth();
    walk(1, 2.5);
    EXPECT_LT(player().transform().position().z, -13);
    EXPECT_TRUE(brain().playerInHole);
    EXPECT_TRUE(brain().playerHiding);
    EXPECT_FALSE(at("WendraParent/WendraEyes").activeSelf());
    EXPECT_FALSE(at("Canvas/CrouchButtonParent").activeSelf());
    brain().seePlayer = true;
    steps(1);
    EXPECT_TRUE(brain().seePlayer) << "the duct acts on the way in only";
    walk(-1, 4); // back out the way the player came
    EXPECT_GT(player().transform().position().z, -11.5f);
    EXPECT_FALSE(brain().playerInHole);
    EXPECT_FALSE(brain().playerHiding);
    EXPECT_TRUE(at("WendraParent/WendraEyes").activeSelf());
    EXPECT_TRUE(at("Canvas/CrouchButtonParent").activeSelf());
}

TEST_F(Posture, WendraCannotFollowIntoTheHoleOrTheDuct) {
    // Wendra is taller than the crawl spaces: her navigation keeps her out of both.
    GameObject& walker = make("Walker");
    walker.transform().setPosition({3, 0, -10});
    auto& agent = add<NavAgent>(walker);
    agent.speed = 3;
    for (const char* inside : {"Wing/InHole", "Wing/DuctZone"}) {
        SCOPED_TRACE(inside);
        Vec3 target = at(inside).transform().position();
        target.y = 0;
        agent.setDestination(target);
        stepSeconds(6);
        EXPECT_GT(walker.transform().position().z, -12.2f);
    }
}

} // namespace
} // namespace wendra
