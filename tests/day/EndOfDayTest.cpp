// The end of a day in the house itself: which night follows which day, the game overs in turn,
// the set traps cleared away, the knocked furniture and the carried-off teddy put back, and
// the end of a day under a bed.
#include "day/endDay.h"
#include "day/playerCaughtUnderBed.h"
#include "day/startNewDay.h"
#include "enemy/EnemyAIWendra.h"
#include "game/SettingsKeys.h"
#include "house/furnitureControlls.h"
#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "platform/core/World.h"
#include "platform/settings/SettingsStore.h"
#include "platform/ui/ScreenTexture.h"
#include "player/CameraFollowExample.h"
#include "player/bedButton2.h"
#include "player/bedEyes2.h"

#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <vector>

namespace wendra {
namespace {

using Next = startNewDay::Next;

TEST(DayTable, WhatFollowsTheEndOfEachDay) {
    struct Case {
        int day, difficulty;
        bool pictureWhole;
        Next next;
        std::optional<BannerPosition> banner;
        bool lastDayTitle;
    };
    const Case cases[] = {
        {2, game::Normal, false, Next::Opening, std::nullopt, false},
        {3, game::Normal, false, Next::Opening, BannerPosition::Bottom, false},
        {4, game::Hard, false, Next::Opening, BannerPosition::Top, false},
        // The fifth morning: the last one unless the picture is whole where there is one.
        {5, game::Normal, true, Next::Opening, BannerPosition::Bottom, false},
        {5, game::Normal, false, Next::Opening, BannerPosition::Bottom, true},
        {5, game::Easy, true, Next::Opening, BannerPosition::Bottom, false},
        {5, game::Practice, true, Next::Opening, BannerPosition::Bottom, false},
        {5, game::Hard, true, Next::Opening, BannerPosition::Bottom, true},
        {5, game::Extreme, true, Next::Opening, BannerPosition::Bottom, true},
        // The sixth day only for a whole picture; the seventh never.
        {6, game::Normal, true, Next::Opening, BannerPosition::Top, false},
        {6, game::Normal, false, Next::GameOver, BannerPosition::Top, false},
        {6, game::Practice, false, Next::GameOver, BannerPosition::Top, false},
        {7, game::Normal, true, Next::GameOver, BannerPosition::Bottom, false},
        // A counter gone wrong asks for nothing and leads nowhere.
        {1, game::Normal, true, Next::Nothing, std::nullopt, false},
        {8, game::Normal, true, Next::Nothing, std::nullopt, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("day " + std::to_string(c.day) + ", difficulty " + std::to_string(c.difficulty) +
                     (c.pictureWhole ? ", picture whole" : ""));
        const startNewDay::Night n = startNewDay::night(c.day, c.difficulty, c.pictureWhole);
        EXPECT_EQ(n.next, c.next);
        EXPECT_EQ(n.banner, c.banner);
        EXPECT_EQ(n.lastDayTitle, c.lastDayTitle);
    }
}

TEST(DayTable, TheGameOversComeInTurn) {
    // The stored value names the ending that plays; the one after it is stored first.
    const int endings[] = {4, 3, 2, 1};
    int stored = 0;
    for (int round = 0; round < 8; ++round) {
        const auto turn = startNewDay::gameOverTurn(stored);
        ASSERT_TRUE(turn) << "stored " << stored;
        EXPECT_EQ(turn->ending, endings[round % 4]);
        stored = turn->next;
    }
    EXPECT_EQ(stored, 0);
    EXPECT_FALSE(startNewDay::gameOverTurn(4));
    EXPECT_FALSE(startNewDay::gameOverTurn(-1));
}

class InTheHouse : public ::testing::Test {
protected:
    static constexpr double kFrame = 1.0 / 60;
    void SetUp() override {
        world.setSettings(std::make_shared<SettingsStore>());
        world.makeCurrent();
        world.scenes().loadSceneNow("Scene");
        world.runFrames(1, kFrame);
    }
    void seconds(double s) { world.runSeconds(s, kFrame); }
    GameObject& at(const std::string& path) {
        GameObject* o = world.findByPath(path);
        if (!o) throw std::runtime_error("no object at " + path);
        return *o;
    }
    template <class T> T& controller() { return *at("GameController").getComponent<T>(); }
    std::vector<GameObject*> named(const std::string& name) {
        std::vector<GameObject*> out;
        for (GameObject* o : world.allObjects())
            if (o->name() == name && !o->destroyed() && o->activeInHierarchy()) out.push_back(o);
        return out;
    }
    // A piece knocked down in play: its object, moved off, goes by the loose copy's name.
    GameObject& knock(const std::string& name, Vec3 to) {
        GameObject& piece = *named(name).at(0);
        piece.setName(name + "(Clone)");
        piece.transform().setPosition(to);
        return piece;
    }

    World world;
};

TEST_F(InTheHouse, EveryTrapThatWasSetIsClearedAway) {
    world.scenes().addObjects(R"({"objects": [
        {"name": "SetTrap1", "tag": "BearTrapActivated"},
        {"name": "SetTrap2", "tag": "BearTrapActivated"},
        {"name": "SprungTrap", "tag": "beartrap"}]})",
                              "traps.json");
    controller<endDay>().beartrapDestroy();
    EXPECT_EQ(controller<endDay>().beartraps.size(), 2u);
    world.runFrames(1, kFrame);
    EXPECT_TRUE(named("SetTrap1").empty());
    EXPECT_TRUE(named("SetTrap2").empty());
    EXPECT_EQ(named("SprungTrap").size(), 1u);
}

TEST_F(InTheHouse, TwoCleanUpsAtOncePutAKnockedPieceBackOnce) {
    const Vec3 home = at("House/Ground/Living/LitetBordVRHome").transform().position();
    knock("LitetBordVR", home + Vec3(1.5f, 0, 0.5f));
    knock("TavlaKitchen", Vec3(3, 0.2f, 12));
    auto& furniture = controller<furnitureControlls>();
    // Wendra's tidying and the end of the day, in the same frame.
    furniture.startRoutine(furniture.cleanUp());
    furniture.startRoutine(furniture.cleanUp());
    // Each replaced piece takes half a second, and the second clean-up waits for the first.
    seconds(2.5);
    ASSERT_EQ(named("LitetBordVR").size(), 1u);
    EXPECT_EQ(named("TavlaKitchen").size(), 1u);
    EXPECT_TRUE(named("LitetBordVR(Clone)").empty());
    EXPECT_TRUE(named("TavlaKitchen(Clone)").empty());
    const Vec3 at = named("LitetBordVR")[0]->transform().position();
    EXPECT_NEAR(at.x, home.x, 1e-4);
    EXPECT_NEAR(at.z, home.z, 1e-4);
    // A piece still standing keeps its own object.
    EXPECT_EQ(named("ChairSR1").size(), 1u);
}

TEST_F(InTheHouse, TheTeddyCarriedOffIsBackOnItsShelfNextMorning) {
    seconds(23);
    const Vec3 shelf = at("Items/TeddyPos").transform().position();
    knock("Teddy", shelf + Vec3(4, 0, 0));
    auto& days = controller<startNewDay>();
    days.startRoutine(days.newDay());
    // The title comes up and stays two seconds; the teddy is back half a second later.
    seconds(3.2);
    ASSERT_EQ(named("Teddy").size(), 1u);
    EXPECT_TRUE(named("Teddy(Clone)").empty());
    EXPECT_NEAR(named("Teddy")[0]->transform().position().x, shelf.x, 1e-4);
}

TEST_F(InTheHouse, ATeddyTheApparitionTookIsLeftWhereItLies) {
    seconds(23);
    const Vec3 shelf = at("Items/TeddyPos").transform().position();
    GameObject& dropped = knock("Teddy", shelf + Vec3(4, 0, 0));
    auto& days = controller<startNewDay>();
    days.vorsantheAppeard = true;
    days.startRoutine(days.newDay());
    seconds(4);
    ASSERT_EQ(named("Teddy(Clone)").size(), 1u);
    EXPECT_EQ(named("Teddy(Clone)")[0], &dropped);
    EXPECT_TRUE(named("Teddy").empty());
}

TEST_F(InTheHouse, PulledOutFromUnderABedTheNextMorningBegins) {
    seconds(23);
    auto& brain = *at("WendraParent").getComponent<EnemyAIWendra>();
    brain.playerGetCaught = brain.playerHidingUnderBed = brain.hidingUnderBed2 = brain.wendraLookUnderBed =
        true;
    at("Player").setActive(false);
    at("House/Upper/Bedroom2/Bed2/underBed2").setActive(true);
    GameObject& leave = at("Canvas/AllBedButtons/bedButton2");
    leave.setActive(true);
    leave.getComponent<bedButton2>()->PlayerHiding = true;
    // She has looked under the bed: the view turned to her and its look is off.
    GameObject& view = at("House/Upper/Bedroom2/Bed2/underBed2/BedCam2");
    seconds(0.02);
    view.getComponent<bedEyes2>()->lookAtWendra = true;
    seconds(0.02);
    ASSERT_FALSE(view.getComponent<CameraFollowExample>()->enabled());
    auto& underBed = controller<playerCaughtUnderBed>();
    underBed.startRoutine(underBed.EndDayUnderBed());
    seconds(6.9);
    EXPECT_FALSE(at("House/Upper/Bedroom2/Bed2/underBed2").activeSelf());
    EXPECT_FALSE(at("Player").activeSelf());
    EXPECT_TRUE(at("PlayerInBed").activeSelf());
    EXPECT_FALSE(brain.enabled());
    EXPECT_FALSE(brain.playerGetCaught || brain.playerHidingUnderBed || brain.hidingUnderBed2);
    EXPECT_FALSE(brain.wendraLookUnderBed);
    EXPECT_FALSE(leave.activeSelf());
    EXPECT_FALSE(leave.getComponent<bedButton2>()->PlayerHiding);
    EXPECT_FALSE(view.getComponent<bedEyes2>()->lookAtWendra);
    EXPECT_TRUE(view.getComponent<CameraFollowExample>()->enabled()) << "the next hiding looks about again";
    // Unlike after the other captures, the stick is left half seen for the morning.
    EXPECT_FLOAT_EQ(at("Canvas/JoystickParent/Joystick").getComponent<ScreenTexture>()->color.a, 0.5f);
    EXPECT_EQ(controller<startNewDay>().daysCounter, 2);
    const Vec3 start = at("PlayerStartPos").transform().position();
    EXPECT_NEAR(at("Player").transform().position().x, start.x, 1e-4);
}

} // namespace
} // namespace wendra
