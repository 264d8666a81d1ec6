// The movement stick under a real finger: dead zone and rescaling, the knob's travel, the double
// tap that jumps, the footsteps it starts and stops, and a second stick that gives up a finger.
#include "PlayerFixture.h"
#include "platform/ui/ScreenTexture.h"

namespace wendra {
namespace {

class Stick : public testing::PlayerFixture {
protected:
    void SetUp() override {
        PlayerFixture::SetUp();
        loadHouse();
        standAt("Hall/HallSpot");
    }
    // The stick's reading with a finger held at `travel`, and the finger lifted again.
    Vec2 readingAt(Vec2 travel) {
        touch(TouchPhase::Began, onStick(travel));
        steps(1);
        Vec2 p = stick().position;
        touch(TouchPhase::Ended, onStick(travel));
        steps(20); // past the tap window
        return p;
    }
};

TEST_F(Stick, TheDeadZoneSwallowsSmallPushesAndTheRestIsRescaled) {
    struct Case {
        Vec2 dead;
        bool normalize;
        Vec2 travel, reading;
    };
    const Case cases[] = {
        {{0.1f, 0.1f}, true, {0, 0.05f}, {0, 0}},
        {{0.1f, 0.1f}, true, {0, 0.5f}, {0, 0.4f / 0.9f}},
        {{0.1f, 0.1f}, true, {-0.5f, 0}, {-0.4f / 0.9f, 0}},
        {{0.1f, 0.1f}, true, {0, 1}, {0, 1}},
        {{0.1f, 0.1f}, true, {0.05f, -0.7f}, {0, -0.6f / 0.9f}}, // each axis on its own
        {{0.1f, 0.1f}, false, {0, 0.5f}, {0, 0.5f}},
        {{0.1f, 0.1f}, false, {0.08f, 0.2f}, {0, 0.2f}},
        {{0.25f, 0}, true, {0.2f, 0.2f}, {0, 0.2f}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << "dead (" << c.dead.x << ", " << c.dead.y << ") travel ("
                                          << c.travel.x << ", " << c.travel.y << ")");
        stick().deadZone = c.dead;
        stick().normalize = c.normalize;
        Vec2 r = readingAt(c.travel);
        EXPECT_NEAR(r.x, c.reading.x, 1e-4f);
        EXPECT_NEAR(r.y, c.reading.y, 1e-4f);
    }
}

TEST_F(Stick, TheKnobFollowsTheFingerWithinItsTravelAndComesBackOnRelease) {
    stick().deadZone = Vec2(0);
    const Rect rest = stick().defaultRect;
    touch(TouchPhase::Began, onStick({0, 0}));
    steps(1);
    touch(TouchPhase::Moved, onStick({0, -3}));
    steps(1);
    EXPECT_NEAR(stick().position.y, -1, 1e-4f) << "down, the knob stops at its own size";
    touch(TouchPhase::Moved, onStick({0, 3}));
    steps(1);
    EXPECT_GT(stick().position.y, 1) << "forward it reaches a little further";
    EXPECT_LT(stick().position.y, 1.5f);
    EXPECT_EQ(stick().lastFingerId, 4);
    touch(TouchPhase::Ended, onStick({0, 3}));
    steps(1);
    EXPECT_EQ(stick().lastFingerId, -1);
    EXPECT_EQ(stick().position, Vec2(0));
    EXPECT_EQ(on<ScreenTexture>(kStick).rect, rest);
}

TEST_F(Stick, ASecondTouchWithinTheTapWindowJumps) {
    const float floorY = player().transform().position().y;
    touch(TouchPhase::Began, onStick({0, 0}));
    steps(1);
    touch(TouchPhase::Ended, onStick({0, 0}));
    steps(5);
    EXPECT_EQ(stick().tapCount, 1);
    touch(TouchPhase::Began, onStick({0, 0}));
    steps(1);
    EXPECT_EQ(stick().tapCount, 2);
    steps(10);
    EXPECT_GT(player().transform().position().y, floorY + 0.1f) << "in the air";
    EXPECT_FALSE(controller().canJump);
    // Held down, the finger makes no second jump once the player lands.
    stepSeconds(1.5);
    EXPECT_TRUE(mover().isGrounded());
    EXPECT_NEAR(player().transform().position().y, floorY, 1e-3f);
    EXPECT_FALSE(controller().canJump);
    touch(TouchPhase::Ended, onStick({0, 0}));
    steps(2);
    EXPECT_TRUE(controller().canJump);
}

TEST_F(Stick, TapsFurtherApartThanTheWindowDoNotJump) {
    const float floorY = player().transform().position().y;
    for (int tap = 0; tap < 3; ++tap) {
        touch(TouchPhase::Began, onStick({0, 0}));
        steps(1);
        touch(TouchPhase::Ended, onStick({0, 0}));
        steps(20); // 0.4 s
    }
    EXPECT_NEAR(player().transform().position().y, floorY, 1e-3f);
    // A touch the device already counts as a second tap jumps at once.
    touch(TouchPhase::Began, onStick({0, 0}), 4, 2);
    steps(10);
    EXPECT_GT(player().transform().position().y, floorY + 0.1f);
}

TEST_F(Stick, HoldingKeepsTheHeadBobGoingAndReleasingStopsItOnce) {
    touch(TouchPhase::Began, onStick({0, 0}));
    steps(1);
    touch(TouchPhase::Moved, onStick({0, 1}));
    stepSeconds(0.6);
    EXPECT_TRUE(headBob().isPlaying("HeadBobAnimation"));
    EXPECT_GE(startingWith("sound Player/Head/Main Camera step-concrete-"), 1) << "the footfalls step";
    touch(TouchPhase::Ended, onStick({0, 1}));
    steps(1);
    EXPECT_FALSE(headBob().isPlaying("HeadBobAnimation"));
    EXPECT_TRUE(stick().havestopped);
    // A clip started by something else afterwards is left alone: the stop came once.
    headBob().play("HeadBobAnimation");
    steps(10);
    EXPECT_TRUE(headBob().isPlaying("HeadBobAnimation"));
}

TEST_F(Stick, TheHurtClipKeepsTheHeadBobOut) {
    headBob().play("playerHurt");
    touch(TouchPhase::Began, onStick({0, 0}));
    steps(1);
    touch(TouchPhase::Moved, onStick({0, 1}));
    steps(10);
    EXPECT_FALSE(headBob().isPlaying("HeadBobAnimation"));
    stepSeconds(1);
    EXPECT_TRUE(headBob().isPlaying("HeadBobAnimation")) << "once the hurt is over";
}

TEST_F(Stick, AFingerTakenByOneStickIsLetGoByTheOther) {
    // A touch pad over the right of the screen, as a turning stick would be.
    GameObject& padObject = make("TurnPad");
    auto& picture = add<ScreenTexture>(padObject);
    picture.texture = "pad";
    auto& pad = add<Joystick>(padObject);
    pad.touchPad = true;
    Joystick::enumeratedJoysticks = false; // the scene's sticks were counted before this one came
    steps(1);
    pad.touchZone = {640, 0, 640, 720};
    const Vec2 down{900, 300};
    touch(TouchPhase::Began, down);
    steps(1);
    EXPECT_EQ(pad.lastFingerId, 4);
    EXPECT_FLOAT_EQ(picture.color.a, Joystick::kPadAlphaDown);
    touch(TouchPhase::Moved, down + Vec2(160, -90));
    steps(1);
    EXPECT_NEAR(pad.position.x, 0.5f, 1e-4f);
    EXPECT_NEAR(pad.position.y, -0.25f, 1e-4f);
    // The same finger slides onto the movement stick, which takes it.
    touch(TouchPhase::Moved, onStick({0, 0.5f}));
    steps(1);
    EXPECT_EQ(stick().lastFingerId, 4);
    EXPECT_EQ(pad.lastFingerId, -1);
    EXPECT_EQ(pad.position, Vec2(0));
    EXPECT_FLOAT_EQ(picture.color.a, Joystick::kPadAlphaUp);
}

TEST_F(Stick, DriversFindTheStickOnlyWhileItIsShown) {
    const Input::StickArea& area = world.input().stickArea;
    EXPECT_TRUE(area.present);
    EXPECT_EQ(area.centre, stick().guiCenter);
    EXPECT_FLOAT_EQ(area.radius, stick().guiTouchOffset.x);
    touch(TouchPhase::Began, onStick({0, 1}));
    steps(2);
    at("Canvas/JoystickParent").setActive(false);
    EXPECT_FALSE(area.present);
    EXPECT_EQ(stick().position, Vec2(0)) << "a hidden stick holds no finger";
    steps(3);
    EXPECT_NEAR(flatSpeed(), 0, 1e-4f);
}

} // namespace
} // namespace wendra
