// The player in a build that lacks the capture, the enemy's brain and eyes and the door button's
// ray: a deadly fall still ends the player and says so in the log, and the crawl spaces, the
// window and the freeze go on without a word of fault. Once those parts are registered (by the
// game, or by a stand-in of another test in this process) there is nothing to check here.
#include "PlayerFixture.h"
#include "platform/ui/Button.h"
#include "player/PlayerFreeze.h"
#include "player/PlayerWindowController.h"

namespace wendra {
namespace {

class LaterPartsAbsent : public testing::PlayerFixture {
protected:
    void SetUp() override {
        for (const char* part : {"playerCaught", "EnemyAIWendra", "EnemyEye", "openDoors"})
            if (ComponentRegistry::instance().find(part)) GTEST_SKIP() << part << " is registered";
        PlayerFixture::SetUp();
        loadHouse();
    }
};

TEST_F(LaterPartsAbsent, ADeadlyFallIsLoggedAndStopsThePlayer) {
    standAt("Wing/TowerTop");
    stick().setEnabled(false);
    stick().position = {0, 1};
    stepSeconds(1.5);
    EXPECT_EQ(countOf("player fell to death"), 1);
    EXPECT_EQ(controller().forwardSpeed, 0);
    EXPECT_EQ(startingWith("oneshot land-thud "), 1);
    EXPECT_EQ(faults(), "");
}

TEST_F(LaterPartsAbsent, CrawlSpacesWindowAndFreezeWorkAlone) {
    on<Button>("Canvas/CrouchButtonParent/CrouchButton").click();
    standAt("Wing/InHole");
    EXPECT_FALSE(at("Canvas/CrouchButtonParent").activeSelf());
    standAt("Wing/PlayerInPos");
    on<PlayerWindowController>("WindowController").jumpOut();
    stepSeconds(2.2);
    EXPECT_TRUE(player().activeSelf());
    on<PlayerFreeze>("GameController").playerFreezeStuck();
    stepSeconds(10.1);
    EXPECT_EQ(controller().forwardSpeed, 1) << "crouched still";
    EXPECT_EQ(faults(), "");
}

} // namespace
} // namespace wendra
