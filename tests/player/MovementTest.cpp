// How the stick's position becomes a walk: the speed of each band, standing and crouched, and
// the head bob's pace that goes with it.
#include "PlayerFixture.h"
#include "player/playerCrawl.h"

#include <optional>

namespace wendra {
namespace {

class Movement : public testing::PlayerFixture {
protected:
    void SetUp() override {
        PlayerFixture::SetUp();
        loadHouse();
        standAt("Hall/HallSpot");
        // The test holds the stick's output itself.
        stick().setEnabled(false);
    }
    static constexpr float kUntouched = 0.123f;
};

struct BandCase {
    Vec2 stick;
    bool crouched;
    float speed;                  // m/s along the ground
    Vec3 heading;                 // which way, in the body's axes (x right, z forward)
    std::optional<float> bobPace; // empty: left as it was
};

TEST_F(Movement, EachBandWalksAtItsSpeedAndSetsTheHeadBobPace) {
    // Standing speeds of the house: forward 5, backward 4, sidestep 5; crouched 1, 1, 1.
    const BandCase cases[] = {
        {{0, 0.2f}, false, 1.0f, {0, 0, 1}, 0.6f},
        {{0, 0.5f}, false, 2.5f, {0, 0, 1}, 0.7f},
        {{0, 1.0f}, false, 5.0f, {0, 0, 1}, 1.0f},
        {{0.1f, 1.2f}, false, 6.0f, {0.083f, 0, 0.9965f}, 1.0f}, // the knob's travel reaches past 1
        {{0, -0.2f}, false, 1.0f, {0, 0, -1}, 0.6f},             // a small pull back goes at forward speed
        {{0, -0.5f}, false, 2.0f, {0, 0, -1}, 0.6f},             // further back: backward speed
        {{0, -0.3f}, false, 1.0f, {0, 0, -1}, std::nullopt},     // the seam between the two: unscaled
        {{0.7f, 0.2f}, false, 3.5f, {0.9615f, 0, 0.2747f}, 0.7f},
        {{-0.5f, 0.5f}, false, 1.0f, {-0.7071f, 0, 0.7071f}, std::nullopt}, // exact diagonal: unit speed
        {{0, 0}, false, 0, {0, 0, 0}, std::nullopt},
        {{0, 1.0f}, true, 1.0f, {0, 0, 1}, 0.6f},
        {{0, 0.5f}, true, 0.5f, {0, 0, 1}, 0.6f},
        {{0, -0.5f}, true, 0.5f, {0, 0, -1}, 0.6f},
        {{-0.7f, 0.2f}, true, 0.7f, {-0.9615f, 0, 0.2747f}, 0.6f},
        {{0.5f, 0.5f}, true, 1.0f, {0.7071f, 0, 0.7071f}, std::nullopt},
    };
    auto& crawl = on<playerCrawl>("Canvas/CrouchButtonParent/CrouchButton");
    for (const BandCase& c : cases) {
        SCOPED_TRACE(::testing::Message() << "stick (" << c.stick.x << ", " << c.stick.y << ")"
                                          << (c.crouched ? " crouched" : " standing"));
        if (crawl.PlayerHukarSig != c.crouched) crawl.TaskOnClick();
        headBob()["HeadBobAnimation"].speed = kUntouched;
        stick().position = c.stick;
        steps(2);
        EXPECT_NEAR(flatSpeed(), c.speed, 1e-4f);
        if (c.speed > 0) {
            Vec3 dir = player().transform().inverseTransformDirection(glm::normalize(mover().velocity()));
            EXPECT_NEAR(dir.x, c.heading.x, 1e-3f);
            EXPECT_NEAR(dir.z, c.heading.z, 1e-3f);
        }
        EXPECT_FLOAT_EQ(headBob()["HeadBobAnimation"].speed, c.bobPace.value_or(kUntouched));
    }
}

TEST_F(Movement, TheDaysBobTheirOwnClip) {
    controller().day3 = true;
    stick().position = {0, 0.5f};
    steps(1);
    EXPECT_FLOAT_EQ(headBob()["HeadBobAnimation3"].speed, 0.7f);
    controller().day2 = true; // the second day wins over the third
    stick().position = {0, 1};
    steps(1);
    EXPECT_FLOAT_EQ(headBob()["HeadBobAnimation2"].speed, 1.0f);
    EXPECT_FLOAT_EQ(headBob()["HeadBobAnimation3"].speed, 0.7f);
}

TEST_F(Movement, TheFootstepsHearWhetherTheBodyMoves) {
    stick().position = {0, 1};
    steps(2);
    EXPECT_TRUE(footsteps().isWalking);
    stick().position = {0, 0};
    steps(1);
    EXPECT_FALSE(footsteps().isWalking);
}

TEST_F(Movement, ZeroSpeedsStopThePlayerInEveryBandButTheUnscaledOnes) {
    controller().forwardSpeed = controller().backwardSpeed = controller().sidestepSpeed = 0;
    for (Vec2 s : {Vec2(0, 1), Vec2(0, -0.6f), Vec2(0.8f, 0.1f)}) {
        stick().position = s;
        steps(2);
        EXPECT_EQ(flatSpeed(), 0) << s.x << ", " << s.y;
    }
    stick().position = {0.5f, 0.5f};
    steps(2);
    EXPECT_NEAR(flatSpeed(), 1, 1e-4f) << "an exact diagonal ignores the speeds";
}

TEST_F(Movement, TheBodyStaysUprightAndKeepsItsHeading) {
    player().transform().setEulerAngles({20, 45, -10});
    stick().position = {0, 1};
    steps(2);
    Vec3 e = player().transform().eulerAngles();
    EXPECT_NEAR(e.x, 0, 1e-3f);
    EXPECT_NEAR(e.y, 45, 1e-3f);
    EXPECT_NEAR(e.z, 0, 1e-3f);
    EXPECT_NEAR(mover().velocity().y, 0, 1e-3f);
    EXPECT_NEAR(flatSpeed(), 5, 1e-4f);
}

using PlayerStart = testing::PlayerFixture;

TEST_F(PlayerStart, ASpawnPointPlacesThePlayerWhenTheHouseStarts) {
    // The scene puts the player in the hall and the spawn point in the bedroom.
    loadHouse();
    steps(10);
    Vec3 p = player().transform().position();
    Vec3 spawn = at("PlayerSpawn").transform().position();
    EXPECT_NEAR(p.x, spawn.x, 1e-4f);
    EXPECT_NEAR(p.z, spawn.z, 1e-4f);
    EXPECT_NEAR(p.y, 3 + 0.08f + 2.76f / 2, 1e-3f) << "standing on the bedroom floor";
    EXPECT_TRUE(controller().PlayerIsGrounded);
    EXPECT_EQ(faults(), "");
}

} // namespace
} // namespace wendra
