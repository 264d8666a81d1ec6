// Wendra's sight in the flat room: the layers her line may meet, her range by difficulty and the
// player's posture, and her verdict for a player in view, behind the wall, behind her, beyond her
// range, in the cell or a crawl space, and hidden altogether. Her brain and her agent are off, so
// she stands where she is put and only the eye writes.
#include "WendraFixture.h"
#include "player/playerCrawl.h"

#include <gtest/gtest.h>

namespace wendra {
namespace {

using testing::WendraFixture;

class Eye : public WendraFixture {
protected:
    void loadStill(int difficulty = 0) {
        settings->setInt(keys::DiffData, difficulty);
        loadRoom();
        brain().setEnabled(false);
        holdStill();
        // Her back to the room's far side, looking at the wall 13 m ahead.
        placeHer({0, 0, -5});
    }
    // The player's feet at a point; a frame lets the eye look.
    bool seesAt(Vec3 feet) {
        placePlayer(feet);
        steps(1);
        return brain().seePlayer;
    }
    playerCrawl& crouch() { return on<playerCrawl>("Canvas/CrouchButtonParent/CrouchButton"); }
};

TEST_F(Eye, ItsLineMeetsEveryLayerButHersAndItLooksThroughItsOwnCamera) {
    loadStill();
    EXPECT_EQ(eye().layerMask, ~1024);
    EXPECT_EQ(eye().cam.get(), &on<Camera>("WendraParent/WendraEyes"));
}

TEST_F(Eye, HerRangeFollowsTheDifficultyAndHowThePlayerKeepsOutOfSight) {
    struct Case {
        int difficulty;
        float both, one, neither; // square metres: crouched and hiding, one of them, neither
    };
    for (Case c : {Case{0, 300, 500, 700}, Case{1, 100, 150, 200}, Case{2, 400, 600, 800},
                   Case{3, 400, 600, 800}, Case{4, 100, 150, 200}, Case{5, 100, 150, 200}}) {
        SCOPED_TRACE("difficulty " + std::to_string(c.difficulty));
        loadStill(c.difficulty);
        for (auto [crouched, hiding] :
             {std::pair{true, true}, {true, false}, {false, true}, {false, false}}) {
            crouch().PlayerHukarSig = crouched;
            brain().playerHiding = hiding;
            steps(1);
            EXPECT_EQ(eye().seeRange, crouched && hiding   ? c.both
                                      : crouched || hiding ? c.one
                                                           : c.neither)
                << "crouched " << crouched << ", hiding " << hiding;
        }
    }
}

TEST_F(Eye, SheSeesAPlayerInViewWithinRangeAndLosesThemBehindAWallOrBehindHer) {
    loadStill();
    EXPECT_TRUE(seesAt({1, 0, 3})) << "8 m ahead, in the open";
    EXPECT_FALSE(seesAt({0, 0, 12})) << "behind the wall";
    EXPECT_TRUE(seesAt({1, 0, 3}));
    EXPECT_FALSE(seesAt({0, 0, -12})) << "behind her, in range";
}

TEST_F(Eye, BeyondHerRangeOrWithNothingOnTheLineHerLastVerdictStands) {
    // Easy: 14 m. The player 19.5 m off, in view past the wall's end.
    loadStill(1);
    EXPECT_FALSE(seesAt({10, 0, 12}));
    EXPECT_TRUE(seesAt({1, 0, 3}));
    EXPECT_TRUE(seesAt({10, 0, 12})) << "still seen beyond her range";
    EXPECT_FALSE(seesAt({0, 0, 12}));
    EXPECT_FALSE(seesAt({10, 0, 12})) << "still unseen beyond it";
    // Normal: 26 m, so the same spot is in range.
    loadStill(0);
    EXPECT_TRUE(seesAt({10, 0, 12}));

    // The player's body hidden: the line meets nothing, and she keeps what she saw.
    EXPECT_TRUE(seesAt({1, 0, 3}));
    at("Player").setActive(false);
    steps(1);
    EXPECT_TRUE(brain().seePlayer);
}

TEST_F(Eye, APlayerInTheCellOrACrawlSpaceIsNeverNewlySeen) {
    for (bool EnemyAIWendra::*place : {&EnemyAIWendra::playerInPrison, &EnemyAIWendra::playerInHole}) {
        loadStill();
        brain().*place = true;
        EXPECT_FALSE(seesAt({1, 0, 3}));
        brain().seePlayer = true;
        EXPECT_TRUE(seesAt({1, 0, 3})) << "one seen before stays seen";
        EXPECT_FALSE(seesAt({0, 0, 12})) << "and is lost behind the wall";
    }
}

} // namespace
} // namespace wendra
