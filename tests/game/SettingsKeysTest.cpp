/*
 * Pins the conversions between the numbers kept in the settings and the values the game works
 * with: difficulty, graphics quality, sensitivity, item placement and the game-over sequence.
 * Difficulty and graphics are checked in both directions, and a number outside their tables must
 * give an empty result. Sensitivity and placement turn odd input into a usable value instead.
 * Input is passed in as arguments, so the tests need no world and do not depend on each other.
 */
#include "game/SettingsKeys.h"

#include "platform/core/Random.h"

#include <cmath>
#include <gtest/gtest.h>
#include <limits>
#include <set>

namespace wendra::game {
namespace {

TEST(DifficultyTable, DropdownEntriesStoreTheirDifficultyAndBack) {
    struct Case {
        int entry;
        int difficulty;
        const char* name;
    } cases[] = {{0, Extreme, "Extreme"},
                 {1, Hard, "Hard"},
                 {2, Normal, "Normal"},
                 {3, Easy, "Easy"},
                 {4, Practice, "Practice"}};
    for (auto& c : cases) {
        EXPECT_EQ(difficultyOfEntry(c.entry), c.difficulty) << c.name;
        EXPECT_EQ(entryOfDifficulty(c.difficulty), c.entry) << c.name;
    }
    EXPECT_EQ(Normal, 0) << "a fresh install plays Normal";
    for (int bad : {-1, 5, 99}) {
        EXPECT_FALSE(difficultyOfEntry(bad)) << bad;
        EXPECT_FALSE(entryOfDifficulty(bad)) << "a damaged DiffData " << bad << " leaves the dropdown alone";
    }
}

TEST(GraphicsTable, TheFirstTwoQualityLevelsAreStoredSwapped) {
    struct Case {
        int quality, stored;
    } cases[] = {{0, 1}, {1, 0}, {2, 2}};
    // The swap is its own inverse: quality 0 is stored as 1, and a stored 1 reads back as 0.
    for (auto& c : cases) {
        EXPECT_EQ(storedGraphicsOfQuality(c.quality), c.stored) << "quality " << c.quality;
        EXPECT_EQ(qualityOfStoredGraphics(c.stored), c.quality) << "stored " << c.stored;
    }
    EXPECT_EQ(qualityOfStoredGraphics(0), 1) << "a fresh install plays at quality level 1";
    for (int bad : {-1, 3}) {
        EXPECT_FALSE(storedGraphicsOfQuality(bad)) << bad;
        EXPECT_FALSE(qualityOfStoredGraphics(bad)) << bad;
    }
}

TEST(SensitivityTable, StoredAsAWholeNumberWithZeroMeaningTheDefault) {
    EXPECT_EQ(sensitivityOfStored(0), 150) << "absent and an explicit 0 read alike";
    EXPECT_EQ(sensitivityOfStored(10), 10);
    EXPECT_EQ(sensitivityOfStored(600), 600);
    struct Case {
        float value;
        int stored;
    } cases[] = {{321.9f, 321},
                 {10.0f, 10},
                 {599.99f, 599},
                 {-0.7f, 0},
                 {-12.5f, -12},
                 {std::numeric_limits<float>::quiet_NaN(), 0},
                 {1e20f, std::numeric_limits<int>::max()},
                 {-1e20f, std::numeric_limits<int>::min()}};
    // The fraction is cut towards zero, so 321.9 gives 321 and -12.5 gives -12. NaN and values
    // beyond int need handling before a cast, which C++ leaves undefined for them.
    for (auto& c : cases)
        EXPECT_EQ(storedSensitivity(c.value), c.stored) << c.value;
}

TEST(PlacementTable, SetsTakeTurnsAfterAFirstDraw) {
    Random random(7);
    for (int n = 1; n <= 5; ++n) {
        PlacementTurn t = placementTurn(n, random);
        EXPECT_EQ(t.set, n);
        // Each run stores the set for the run after it, wrapping from 5 to 1.
        EXPECT_EQ(t.next, n == 5 ? 1 : n + 1);
    }
    std::set<int> drawn;
    for (int i = 0; i < 200; ++i) {
        // A stored 0 means no set yet. If 3 is drawn, 3 is stored; the next run plays 3 again and
        // only then stores 4.
        PlacementTurn t = placementTurn(0, random);
        ASSERT_GE(t.set, 1);
        ASSERT_LE(t.set, 5);
        EXPECT_EQ(t.next, t.set) << "the drawn set is stored, so the next run uses it again";
        drawn.insert(t.set);
    }
    EXPECT_EQ(drawn.size(), 5u) << "every set can be drawn";
    // A damaged value would leave the house without its key and its battery: it draws afresh.
    for (int bad : {-1, 6, 40}) {
        PlacementTurn t = placementTurn(bad, random);
        ASSERT_GE(t.set, 1) << bad;
        ASSERT_LE(t.set, 5) << bad;
        EXPECT_EQ(t.next, t.set) << bad;
        EXPECT_TRUE(t.drawn) << bad;
    }
    EXPECT_FALSE(placementTurn(3, random).drawn);
}

TEST(GameOverTable, SequencesRotateFromTheFourthDown) {
    struct Case {
        int stored, sequence;
        std::optional<int> next;
    } cases[] = {{0, 4, 1}, {1, 3, 2}, {2, 2, 3}, {3, 1, 0}, {4, 0, std::nullopt}, {-1, 0, std::nullopt}};
    // From 0 to 3 the sequence is 4 minus the stored number, and next runs 1, 2, 3, 0, so the
    // cycle never stores 4. Outside it the sequence is 0 and next is empty.
    for (auto& c : cases) {
        GameOverTurn t = gameOverTurn(c.stored);
        EXPECT_EQ(t.sequence, c.sequence) << c.stored;
        EXPECT_EQ(t.next, c.next) << c.stored;
    }
}

} // namespace
} // namespace wendra::game
