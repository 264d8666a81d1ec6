// The day cycle in a build that lacks the enemy's brain and the inventory: the opening plays out
// and the picture frame stands idle, without a word of fault. Once those parts are registered
// (by the game, or by a stand-in of another test in this process) there is nothing to check.
#include "DayFixture.h"
#include "day/startNewDay.h"

#include <gtest/gtest.h>

namespace wendra {
namespace {

class LaterPartsAbsent : public testing::DayFixture {};

TEST_F(LaterPartsAbsent, WithoutWendrasBrainTheOpeningEndsWithTheControlsAndNoFault) {
    if (ComponentRegistry::instance().find("EnemyAIWendra")) GTEST_SKIP() << "the brain is registered";
    loadDayStart();
    seconds(23);
    EXPECT_TRUE(shown("Canvas/CrouchButton"));
    EXPECT_TRUE(shown("Canvas/MittPrick"));
    EXPECT_FALSE(shown("KliverUrBedLjud")) << "the opening ran to its end";
    EXPECT_EQ(faults(), "");
}

TEST_F(LaterPartsAbsent, WithoutTheInventoryTheFrameTakesNothingAndSaysNothing) {
    if (ComponentRegistry::instance().find("InventoryController"))
        GTEST_SKIP() << "the inventory is registered";
    loadDayStart();
    at("Player").setActive(true);
    at("Player").transform().setPosition(at("Frame").transform().position());
    seconds(1);
    for (const char* piece : {"Tavla/Tb1Ram", "Tavla/Tb2Ram", "Tavla/Tb3Ram", "Tavla/Tb4Ram"})
        EXPECT_FALSE(shown(piece));
    EXPECT_TRUE(shown("Canvas/DropButton"));
    EXPECT_TRUE(eventsOf("oneshot").empty());
    EXPECT_EQ(faults(), "");
}

} // namespace
} // namespace wendra
