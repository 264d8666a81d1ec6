// Frozen by a freeze trap: ten seconds without moving under a frost that comes and goes,
// Wendra drawn from far off, and the speeds given back by the posture the capsule shows.
#include "PlayerFixture.h"
#include "platform/ui/Image.h"
#include "player/PlayerFreeze.h"

namespace wendra {
namespace {

class Freeze : public testing::PlayerFixture {
protected:
    // Each test starts with the player on the hall floor, standing and free to move.
    void SetUp() override {
        PlayerFixture::SetUp();
        loadHouse();
        standAt("Hall/HallSpot");
    }
    PlayerFreeze& freeze() { return on<PlayerFreeze>("GameController"); }
    float frost() { return on<Image>("Canvas/FreezeScreen").alpha(); }
    float sightRange() { return eye().seeRange; }
    // True only when all three controls are shown, so a false result means at least one is hidden,
    // not all. Where each must be hidden, a test has to ask for them one by one; the same goes for
    // raysShown().
    bool controlsShown() {
        return shown("Canvas/JoystickParent") && shown("Canvas/CrouchButtonParent") &&
               shown("Canvas/BedButtons");
    }
    bool raysShown() {
        return shown("Player/Head/Main Camera/DoorRay") && shown("Player/Head/Main Camera/PickUpRay");
    }
    // Packs forward, backward and sidestep speed in that order, so that one comparison covers all
    // three.
    Vec3 speeds() {
        return {controller().forwardSpeed, controller().backwardSpeed, controller().sidestepSpeed};
    }
};

TEST_F(Freeze, TenSecondsStuckUnderTheFrost) {
    // A search in progress is set up so that the freeze has something to cancel. It must clear the
    // timer and both flags and leave wendraHearObject set.
    brain().timerSearch = 6;
    brain().startTimerSearch = true;
    brain().WendraSearching = true;
    headBob().play("HeadBobAnimation");
    EXPECT_EQ(frost(), 0);

    freeze().playerFreezeStuck();
    EXPECT_TRUE(freeze().playerStuckTimer);
    EXPECT_EQ(speeds(), Vec3(0));
    EXPECT_EQ(brain().timerSearch, 0);
    EXPECT_TRUE(brain().wendraHearObject);
    EXPECT_FALSE(brain().startTimerSearch);
    EXPECT_FALSE(brain().WendraSearching);
    EXPECT_EQ(sightRange(), PlayerFreeze::kFrozenSightRange);
    EXPECT_FALSE(headBob().isPlaying("HeadBobAnimation"));
    EXPECT_FALSE(controlsShown());
    EXPECT_FALSE(shown("Player/Head/Main Camera/DoorRay"));
    EXPECT_FALSE(shown("Player/Head/Main Camera/PickUpRay"));

    stepSeconds(2);
    // The frost grows evenly: 2 s of the 4 s give an alpha of 0.5.
    EXPECT_NEAR(frost(), 0.5f, 0.01f) << "the frost takes four seconds to cover the screen";
    EXPECT_TRUE(freeze().freezeON);
    stepSeconds(1.7);
    EXPECT_GT(frost(), 0.9f);
    // After 3.7 s the alpha is about 0.92, and the growing phase has already ended although the
    // player stays stuck.
    EXPECT_FALSE(freeze().freezeON);

    // The 2 s and 1.7 s above were 185 steps of 0.02 s, and ten seconds are 500, so this stops at
    // step 499. The two steps that follow pass the end with one to spare for rounding.
    steps(500 - 185 - 1);
    EXPECT_TRUE(freeze().playerStuckTimer) << "a fiftieth of a second short of ten";
    EXPECT_EQ(speeds(), Vec3(0));
    steps(2);
    EXPECT_FALSE(freeze().playerStuckTimer);
    // The countdown is set back to its full length, ready for the next trap.
    EXPECT_EQ(freeze().timerCount, PlayerFreeze::kFreezeSeconds);
    EXPECT_EQ(speeds(), Vec3(5, 4, 5));
    EXPECT_TRUE(controlsShown());
    EXPECT_TRUE(raysShown());
    EXPECT_EQ(startingWith("sound IceBreak ice-break"), 1);
    EXPECT_TRUE(freeze().freezeOFF);

    stepSeconds(1);
    EXPECT_NEAR(frost(), 0.5f, 0.05f) << "and two to melt";
    stepSeconds(0.9);
    EXPECT_EQ(frost(), 0);
    EXPECT_FALSE(freeze().freezeOFF);
    EXPECT_EQ(faults(), "");
}

TEST_F(Freeze, TheCapsuleTellsWhichSpeedsComeBack) {
    struct Case {
        float capsuleHeight;
        Vec3 after;
    };
    // Standing, crouched, and held at another height by some other part of the game.
    for (Case c : {Case{2.76f, {5, 4, 5}}, Case{1.8f, {1, 1, 1}}, Case{2.31f, {0, 0, 0}}}) {
        SCOPED_TRACE(c.capsuleHeight);
        mover().height = c.capsuleHeight;
        freeze().playerFreezeStuck();
        // Just over the ten seconds, so each case ends its own freeze before the next begins.
        stepSeconds(10.1);
        EXPECT_FALSE(freeze().playerStuckTimer);
        EXPECT_EQ(speeds(), c.after);
        EXPECT_TRUE(controlsShown());
    }
}

TEST_F(Freeze, CaughtWhileFrozenTheControlsStayAway) {
    freeze().playerFreezeStuck();
    stepSeconds(4);
    // Caught 4 s into the freeze. Together with the 6.1 s below this makes 10.1 s, just past its
    // end.
    brain().playerGetCaught = true;
    stepSeconds(6.1);
    EXPECT_FALSE(freeze().playerStuckTimer) << "the countdown still ends";
    EXPECT_FALSE(shown("Canvas/JoystickParent"));
    EXPECT_FALSE(shown("Canvas/CrouchButtonParent"));
    EXPECT_FALSE(shown("Canvas/BedButtons"));
    // The rays return whatever happened, but the controls, the speeds and the sound of breaking
    // ice depend on the player not being caught.
    EXPECT_TRUE(raysShown());
    EXPECT_EQ(speeds(), Vec3(0));
    EXPECT_EQ(startingWith("sound IceBreak"), 0);
}

TEST_F(Freeze, AWendraOutOfActionOrWithoutEyesIsNotDrawn) {
    struct Stun {
        const char* name;
        bool EnemyAIWendra::*flag;
    };
    // Each flag is tried alone, through a pointer to the member, so that each one is shown to be
    // enough by itself.
    for (Stun stun :
         {Stun{"hitByArrow", &EnemyAIWendra::hitByArrow}, Stun{"hitByGun", &EnemyAIWendra::hitByGun},
          Stun{"hitByCar", &EnemyAIWendra::hitByCar}, Stun{"bastuKilled", &EnemyAIWendra::bastuKilled},
          Stun{"freeze", &EnemyAIWendra::freeze}}) {
        SCOPED_TRACE(stun.name);
        brain().*stun.flag = true;
        freeze().playerFreezeStuck();
        // The range stays at 20 and is not changed to kFrozenSightRange.
        EXPECT_EQ(sightRange(), 20);
        // The flag is cleared and the freeze run to its end, so nothing carries over into the next
        // case.
        brain().*stun.flag = false;
        stepSeconds(10.1);
    }
    // All flags are clear by now, so only the inactive eyes can hold the range at 20.
    at("WendraParent/WendraEyes").setActive(false);
    freeze().playerFreezeStuck();
    EXPECT_EQ(sightRange(), 20);
}

TEST_F(Freeze, FrozenAgainWhileTheFrostMeltsItComesBack) {
    freeze().playerFreezeStuck();
    stepSeconds(10.5);
    EXPECT_TRUE(freeze().freezeOFF);
    // The thaw has run for about half a second and is still going. The new freeze must stop it, or
    // the melting would work against the growing frost.
    freeze().playerFreezeStuck();
    stepSeconds(4);
    EXPECT_GT(frost(), 0.9f);
    // This makes 10.2 s since the second freeze, so its own thaw has begun, and the 2 s after it
    // are enough to finish it.
    stepSeconds(6.2);
    EXPECT_TRUE(freeze().freezeOFF);
    stepSeconds(2);
    EXPECT_EQ(frost(), 0) << "the second thaw melts it too";
}

} // namespace
} // namespace wendra
