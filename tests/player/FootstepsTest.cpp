// Which steps the player hears: by the floor under them, as the floor ray last saw it, and
// sticky plain floors in nightmare mode.
#include "PlayerFixture.h"
#include "platform/ui/Button.h"

#include <set>

namespace wendra {
namespace {

// Stands the player on named spots and asks for single footfalls directly, so the choice of clip
// is tested without the head bob's timing.
class Steps : public testing::PlayerFixture {
protected:
    void SetUp() override {
        PlayerFixture::SetUp();
        loadHouse();
    }
    AudioSource& voice() { return on<AudioSource>(kCamera); }
    // The clip of one footfall now, as the head bob would ask for it while walking.
    std::string footfall() {
        // step() plays nothing while the player is not walking, so the flag is forced here.
        footsteps().isWalking = true;
        // No frame runs between the two counts, so a longer list can only come from this step. A
        // name such as step-concrete-2 is then cut at its last dash to step-concrete.
        const std::size_t before = voice().oneShots().size();
        footsteps().step();
        if (voice().oneShots().size() == before) return "(none)";
        std::string name = voice().oneShots().back().clip->name;
        return name.substr(0, name.rfind('-')); // the list, without the clip's number
    }
};

TEST_F(Steps, TheFloorUnderThePlayerChoosesTheSteps) {
    struct Walk {
        const char* spot;
        int nightmare;
        const char* steps;
    };
    // Untagged floors keep whatever was heard last.
    const Walk walks[] = {
        {"Hall/HallSpot", 0, "step-concrete"}, {"Hall/GravelSpot", 0, "step-grus"},
        {"Hall/RugSpot", 0, "step-grus"},      {"Hall/TilesSpot", 0, "step-concrete"},
        {"Hall/PoolSpot", 0, "step-water"},    {"Hall/RugSpot", 0, "step-water"},
        {"Hall/HallSpot", 1, "step-sticky"},   {"Hall/GravelSpot", 1, "step-grus"},
        {"Hall/PoolSpot", 1, "step-water"},    {"Hall/TilesSpot", 1, "step-sticky"},
        {"Hall/RugSpot", 1, "step-sticky"},    {"Hall/RugSpot", 0, "step-concrete"},
    };
    // The rows depend on their order, because the rug repeats the floor before it. The last row
    // shows that the floor is remembered and not its sound: after sticky steps on the tiles, the
    // rug gives concrete once nightmare mode is off.
    for (const Walk& w : walks) {
        SCOPED_TRACE(::testing::Message() << w.spot << (w.nightmare ? " in nightmare mode" : ""));
        settings->setInt("NightMareOnOff", w.nightmare);
        standAt(w.spot);
        EXPECT_EQ(footfall(), w.steps);
    }
}

// Crouching lowers the head, which carries the footsteps, by 0.77 within a body whose middle also
// sinks by 0.48. The floor ray must still find the floor from there.
TEST_F(Steps, CrouchedTheFloorIsStillHeard) {
    on<Button>("Canvas/CrouchButtonParent/CrouchButton").click();
    standAt("Hall/GravelSpot");
    EXPECT_EQ(footfall(), "step-grus");
    standAt("Hall/PoolSpot");
    EXPECT_EQ(footfall(), "step-water");
}

TEST_F(Steps, EveryClipOfTheListComesUpAndNoOther) {
    standAt("Hall/HallSpot");
    std::set<std::string> heard;
    // With three equally likely clips, the chance of missing one in 60 draws is below one in a
    // billion. Comparing whole sets also catches a clip from another list.
    for (int i = 0; i < 60; ++i) {
        footfall();
        heard.insert(voice().oneShots().back().clip->name);
    }
    EXPECT_EQ(heard, (std::set<std::string>{"step-concrete-1", "step-concrete-2", "step-concrete-3"}));
}

TEST_F(Steps, StandingStillIsSilent) {
    standAt("Hall/HallSpot");
    EXPECT_FALSE(footsteps().isWalking);
    // Called directly, because footfall() would set isWalking and defeat the test.
    footsteps().step();
    EXPECT_TRUE(voice().oneShots().empty());
}

TEST_F(Steps, StoppingCutsTheStepAndTheBob) {
    standAt("Hall/HallSpot");
    footfall();
    headBob().play("HeadBobAnimation");
    // Both the sounding step and the bob must end at once; no frame runs in which they could
    // finish by themselves.
    footsteps().stopwalk();
    EXPECT_TRUE(voice().oneShots().empty());
    EXPECT_FALSE(headBob().isPlaying("HeadBobAnimation"));
}

TEST_F(Steps, AnEmptyListIsReportedAndPlaysNothing) {
    standAt("Hall/GravelSpot");
    // Emptied after settling, so the floor is already known to be gravel and the step has to deal
    // with a list that has nothing to pick from.
    footsteps().footstepGrus.clear();
    EXPECT_EQ(footfall(), "(none)");
    EXPECT_NE(faults().find("Footsteps.footstepGrus has no clips"), std::string::npos) << faults();
}

} // namespace
} // namespace wendra
