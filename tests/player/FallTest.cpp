// Falls: the armed drop that kills, the half second it allows, short hops that no longer add up
// to a deadly fall, jumps whose rise and return are no fall, the day's end disarming it, and the
// sounds of falling and landing.
#include "PlayerFixture.h"
#include "player/playerFallingSound.h"

namespace wendra {
namespace {

class Fall : public testing::PlayerFixture {
protected:
    // The house supplies the named spots and sounds the tests use. With the stick disabled, they
    // write its position and tapCount themselves.
    void SetUp() override {
        PlayerFixture::SetUp();
        loadHouse();
        stick().setEnabled(false);
    }
    int deaths() { return countOf("player fell to death"); }
    // Death shows in three places: the logged line, the forward speed dropping from 5 to 0, and
    // the caught flag. All three must be clear.
    bool alive() { return deaths() == 0 && controller().forwardSpeed == 5 && !brain().playerGetCaught; }

    // A double tap on the stick: the jump leaves on the next step.
    void jump() {
        stick().tapCount = 2;
        steps(1);
        // The taps are cleared after one step, so one call asks for one jump.
        stick().tapCount = 0;
    }
    // Walks the player off the edge ahead until they land.
    void walkOff(double seconds) {
        stick().position = {0, 1};
        // The time covers the walk to the edge as well as the drop. The five steps after it, a
        // tenth of a second, let the player settle with the stick centred.
        stepSeconds(seconds);
        stick().position = {0, 0};
        steps(5);
    }
};

TEST_F(Fall, TheDropFromTheTowerIsArmedOnTheWayAndKillsOnLanding) {
    standAt("Wing/TowerTop");
    // Standing at the top does not arm the fall, so the arming must happen during the drop.
    EXPECT_FALSE(controller().fallTimerStarted);
    walkOff(1.5);
    EXPECT_EQ(deaths(), 1);
    EXPECT_TRUE(brain().playerGetCaught);
    EXPECT_TRUE(brain().playerFallDeath);
    EXPECT_EQ(controller().forwardSpeed, 0);
    EXPECT_EQ(controller().backwardSpeed, 0);
    EXPECT_EQ(controller().sidestepSpeed, 0);
    // A deadly landing disarms the fall, while a survived one leaves it armed.
    EXPECT_FALSE(controller().fallTimerStarted);
    EXPECT_EQ(controller().timeInAir, 0);
    EXPECT_EQ(startingWith("oneshot land-thud "), 1);
    EXPECT_EQ(startingWith("oneshot land-br-thud "), 1) << "the bottom of the shaft thuds once";
    EXPECT_FALSE(at("Wing/FallBottom").activeSelf());
    EXPECT_EQ(float(on<AudioSource>("HouseAmbience").volume), 0) << "the house's ambience faded out";
    EXPECT_GT(float(on<AudioSource>("ShaftAmbience").volume), 0) << "and the shaft's came up";
    EXPECT_EQ(startingWith("sound FallSound fall-wind"), 1);
    // Dead, the player walks no more.
    const Vec3 p = player().transform().position();
    stick().position = {0, 1};
    stepSeconds(0.5);
    EXPECT_NEAR(glm::length(player().transform().position() - p), 0, 1e-3f);
    EXPECT_EQ(deaths(), 1);
    EXPECT_EQ(faults(), "");
}

TEST_F(Fall, HalfASecondInTheAirIsSurvivedAndAStepMoreIsNot) {
    // A step is 0.02 s, so 25 steps make 0.5 s, which is survived, and 26 make 0.52 s, which
    // kills. The deadly count must come last, because deaths() counts over the whole test.
    for (int airborneSteps : {25, 26}) {
        SCOPED_TRACE(airborneSteps);
        // Held still in the air, so that the steps in it can be counted.
        world.physicsSettings.gravity = Vec3(0);
        player().transform().setPosition({0, 6, 0});
        steps(1);
        // The step before this lets the controller find itself off the ground. The clock is then
        // set to zero, so that exactly the counted steps are on it.
        controller().fallTimerStarted = true;
        controller().timeInAir = 0;
        steps(airborneSteps);
        EXPECT_NEAR(controller().timeInAir, airborneSteps * 0.02f, 1e-5f);
        world.physicsSettings.gravity = {0, -9.81f, 0};
        // Gravity is back and the player is put down at floor height, so the next step is the
        // landing that judges the time in the air.
        player().transform().setPosition({0, 1.47f, 0});
        steps(1);
        EXPECT_TRUE(controller().PlayerIsGrounded);
        EXPECT_EQ(deaths(), airborneSteps == 25 ? 0 : 1);
        EXPECT_EQ(controller().timeInAir, 0);
    }
}

TEST_F(Fall, TheLimitIsHalfASecondExactly) {
    standAt("Hall/HallSpot");
    struct Case {
        float airTime;
        bool deadly;
    };
    // The player already stands on the floor, so the step after setting timeInAir acts as a
    // landing. Exactly 0.5, which a float holds without rounding, is survived: the time must be
    // greater than the limit to kill. The deadly case is last, as it disarms the fall and its
    // death stays counted.
    for (Case c : {Case{0.49f, false}, Case{0.5f, false}, Case{0.51f, true}}) {
        SCOPED_TRACE(c.airTime);
        controller().fallTimerStarted = true;
        controller().timeInAir = c.airTime;
        steps(1);
        EXPECT_EQ(deaths() > 0, c.deadly);
        EXPECT_EQ(controller().fallTimerStarted, !c.deadly) << "a survived landing leaves the fall armed";
        EXPECT_EQ(controller().timeInAir, 0);
    }
}

TEST_F(Fall, ShortHopsWhileArmedDoNotAddUp) {
    controller().fallTimerStarted = true;
    for (int hop = 0; hop < 8; ++hop) {
        SCOPED_TRACE(hop);
        standAt("Wing/LedgeTop");
        walkOff(0.5);
        EXPECT_LT(player().transform().position().y, 1.6f) << "down off the ledge";
        // Each landing must clear the clock. If it carried over, a row of harmless hops could pass
        // the half second together.
        EXPECT_EQ(controller().timeInAir, 0);
    }
    EXPECT_TRUE(alive());
    EXPECT_TRUE(controller().fallTimerStarted);
}

TEST_F(Fall, AJumpHangsLongerThanAFallMayLastButOnlyItsDropBelowTheTakeOffCounts) {
    ASSERT_EQ(controller().jumpSpeed, 14);
    standAt("Hall/HallSpot");
    controller().fallTimerStarted = true;
    for (int hop = 0; hop < 3; ++hop) {
        SCOPED_TRACE(hop);
        jump();
        int airborne = 0;
        // The cap ends the loop if the player never lands, so the test fails instead of hanging.
        while (!controller().PlayerIsGrounded && airborne < 100) {
            steps(1);
            ++airborne;
        }
        // The whole jump lasts at least 0.2 s longer than a deadly fall, so the player would die
        // here if all the time off the ground were counted.
        EXPECT_GT(airborne * kStep, FPSControllerNEW::kDeadlyAirTime + 0.2) << "up and down on the spot";
        EXPECT_TRUE(alive());
        EXPECT_EQ(startingWith("sound FallSound fall-wind"), 0) << "no wind while no lower than the floor";
    }
    EXPECT_TRUE(controller().fallTimerStarted);

    // Off the tower with a jump: the way down past its top is a fall of eight metres.
    standAt("Wing/TowerTop");
    stick().position = {0, 1};
    jump();
    stepSeconds(2);
    stick().position = {0, 0};
    EXPECT_LT(player().transform().position().y, 2);
    EXPECT_EQ(deaths(), 1);
}

TEST_F(Fall, TheEndOfTheDayDisarmsTheFall) {
    controller().fallTimerStarted = true;
    controller().timeInAir = 0.3f;
    // Both the flag and the time already gathered must go: 0.3 s left on the clock would shorten
    // the next armed fall's allowance.
    controller().disarmFall();
    EXPECT_FALSE(controller().fallTimerStarted);
    EXPECT_EQ(controller().timeInAir, 0);
    // A drop from this height is harmless once the fall is disarmed.
    player().transform().setPosition({0, 10, 0});
    stepSeconds(2);
    EXPECT_TRUE(controller().PlayerIsGrounded);
    EXPECT_TRUE(alive());
}

TEST_F(Fall, TheWindSwellsWhileFallingAndDiesAwayOnTheGround) {
    auto& wind = on<playerFallingSound>("FallSound");
    auto& source = on<AudioSource>("FallSound");
    controller().fallTimerStarted = true;
    // High enough that the player is still falling through the checks below, 0.64 s in all.
    player().transform().setPosition({0, 40, 0});
    steps(2);
    EXPECT_TRUE(wind.soundPlaying);
    EXPECT_TRUE(source.isPlaying());
    EXPECT_EQ(source.clip->name, "fall-wind");
    const float early = source.volume;
    stepSeconds(0.2);
    // This holds only while the volume is still below its top value of 1, so the stretch measured
    // has to be short.
    EXPECT_NEAR(float(source.volume) - early, 0.2f * playerFallingSound::kSwellRate, 1e-4f);
    stepSeconds(0.4);
    // The swelling stops at full volume, and fadingSound is cleared with it.
    EXPECT_EQ(float(source.volume), 1);
    EXPECT_FALSE(wind.fadingSound);
    // Long enough for both the rest of the drop and the fading of the wind after landing.
    stepSeconds(3);
    EXPECT_TRUE(controller().PlayerIsGrounded);
    EXPECT_FALSE(wind.soundPlaying);
    EXPECT_EQ(float(source.volume), 0);
    EXPECT_EQ(startingWith("sound FallSound fall-wind"), 1) << "started once for the whole fall";
}

} // namespace
} // namespace wendra
