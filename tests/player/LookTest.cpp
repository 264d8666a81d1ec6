// Looking about: the body turns and the head pitches at the sensitivity of the options, the
// pitch stops at 80 degrees either way, and the head holds still while the controls are away.
#include "PlayerFixture.h"
#include "app/saveSensitivityData.h"
#include "player/CameraFollowExample.h"

namespace wendra {
namespace {

class Look : public testing::PlayerFixture {
protected:
    void load(int storedSensitivity) {
        if (storedSensitivity) settings->setInt("slideData", storedSensitivity);
        loadHouse();
        standAt("Hall/HallSpot");
    }
    void axes(float h, float v) {
        world.input().setAxis("Horizontal", h);
        world.input().setAxis("Vertical", v);
    }
    float yaw() { return player().transform().eulerAngles().y; }
    // Degrees the body turns in one frame of 0.02 s with the horizontal axis full over.
    float turnOfOneFrame() {
        const float before = yaw();
        steps(1);
        return math::deltaAngle(before, yaw());
    }
    // The head's own angle about its sideways axis: negative looks up.
    float headTilt() { return math::deltaAngle(0, at("Player/Head").transform().localEulerAngles().x); }
    CameraFollowExample& look() { return on<CameraFollowExample>(kCamera); }
};

// The stored sensitivity, and the turn it gives in degrees per second with the axis full over.
class LookSensitivity : public Look, public ::testing::WithParamInterface<std::pair<int, float>> {};

TEST_P(LookSensitivity, TheTurnFollowsTheStoredSensitivity) {
    const auto [stored, degreesPerSecond] = GetParam();
    load(stored);
    axes(1, 0);
    EXPECT_NEAR(turnOfOneFrame(), degreesPerSecond * 0.02f, 1e-3f);
    axes(-0.5f, 0);
    EXPECT_NEAR(turnOfOneFrame(), -degreesPerSecond * 0.01f, 1e-3f);
}

INSTANTIATE_TEST_SUITE_P(Stored, LookSensitivity,
                         ::testing::Values(std::pair{0, 750.0f}, std::pair{300, 1500.0f},
                                           std::pair{10, 50.0f}));

TEST_F(Look, ANewSensitivityTakesAtOnceAndThePitchFollowsAFrameLater) {
    load(0);
    axes(1, 1);
    steps(1);
    EXPECT_NEAR(look().rotationx, 7.5f, 1e-4f); // 150 / 2 * 5 degrees a second
    on<saveSensitivityData>("SensitivityHolder").sliderValue = 300;
    EXPECT_NEAR(turnOfOneFrame(), 30, 1e-3f);
    EXPECT_NEAR(look().rotationx, 15, 1e-4f) << "this frame's pitch still went by the old sensitivity";
    steps(1);
    EXPECT_NEAR(look().rotationx, 30, 1e-4f);
}

TEST_F(Look, ThePitchStopsAtEightyDegreesEitherWay) {
    load(0);
    axes(0, 1);
    stepSeconds(1);
    EXPECT_EQ(look().rotationx, 80);
    EXPECT_NEAR(headTilt(), -80, 1e-3f);
    axes(0, -1);
    stepSeconds(1.5);
    EXPECT_EQ(look().rotationx, -80);
    EXPECT_NEAR(headTilt(), 80, 1e-3f);
}

TEST_F(Look, WithTheControlsAwayTheHeadHoldsStillButTheBodyTurns) {
    load(0);
    at("Canvas/JoystickParent").setActive(false);
    axes(1, 1);
    steps(1); // the pitch speed drops from the next frame on
    const float pitch = look().rotationx;
    EXPECT_NEAR(turnOfOneFrame(), 15, 1e-3f);
    steps(10);
    EXPECT_EQ(look().rotationx, pitch);
    EXPECT_EQ(look().PitchSpeed, 0);
}

TEST_F(Look, NoLookAreaNoLook) {
    load(0);
    at("Canvas/LookArea").setActive(false);
    axes(1, 1);
    EXPECT_EQ(turnOfOneFrame(), 0);
    EXPECT_EQ(look().rotationx, 0);
}

} // namespace
} // namespace wendra
