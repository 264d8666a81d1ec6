#include "platform/core/Registry.h"
#include "platform/settings/SettingsStore.h"
#include "support/WorldFixture.h"

namespace wendra {
namespace {

class StepCounter : public Component {
    WENDRA_COMPONENT(StepCounter)
public:
    void update(float dt) override {
        ++frames;
        lastDt = dt;
        if (dt != world().time().deltaTime) wrongDt = true;
    }
    void fixedUpdate(float dt) override {
        ++steps;
        if (dt != 0.02f || world().time().deltaTime != 0.02f) wrongDt = true;
        order += "F";
    }
    void lateUpdate(float) override { order += "L"; }
    int frames = 0, steps = 0;
    float lastDt = 0;
    bool wrongDt = false;
    std::string order;
};
WENDRA_REGISTER_COMPONENT(StepCounter);

using Loop = testing::WorldFixture;

TEST_F(Loop, SixtyFramesMakeFiftyFixedStepsAndFrameTimeIsTheStepInside) {
    auto& c = add<StepCounter>(make("Player"));
    seconds(1);
    EXPECT_EQ(c.frames, 60);
    EXPECT_EQ(c.steps, 50);
    EXPECT_FALSE(c.wrongDt);
    EXPECT_NEAR(world.time().time, 1.0, 1e-9);
    EXPECT_EQ(world.time().frameCount, 60u);
}

TEST_F(Loop, TimeScaleZeroStopsScaledTimeAndFixedSteps) {
    auto& c = add<StepCounter>(make("Player"));
    world.time().timeScale = 0;
    seconds(1);
    EXPECT_EQ(c.steps, 0);
    EXPECT_EQ(c.frames, 60) << "frames still run";
    EXPECT_EQ(c.lastDt, 0.0f);
    EXPECT_NEAR(world.time().realTime, 1.0, 1e-9);
    EXPECT_EQ(world.time().time, 0.0);
}

TEST_F(Loop, ALongFrameCatchesUpOnlySoFar) {
    auto& c = add<StepCounter>(make("Player"));
    world.step(5.0); // a stall
    EXPECT_LE(c.steps, world.time().maxCatchUpSteps);
    EXPECT_NEAR(world.time().time, world.time().maximumDeltaTime, 1e-6);
    int before = c.steps;
    world.step(1.0 / 60);
    EXPECT_LE(c.steps - before, 2) << "no backlog carried into later frames";
}

TEST_F(Loop, FixedStepsComeBeforeTheFrameAndLateUpdateAfter) {
    auto& c = add<StepCounter>(make("Player"));
    world.step(1.0 / 60);
    world.step(0.04);
    EXPECT_EQ(c.order.substr(c.order.size() - 3), "FFL");
}

// A settings store outlives the world that logged its writes when the next run shares it (a
// menu world and then a game world, or two runs of a test on one install).
TEST(SharedSettings, AWorldGoneStopsListeningAndTheNextOneLogsTheWrites) {
    auto store = std::make_shared<SettingsStore>();
    auto first = std::make_unique<World>();
    first->setSettings(store);
    World second;
    second.setSettings(store);
    first.reset(); // must not take the second world's listener with it, nor leave its own behind
    store->setInt("DiffData", 2);
    auto lines = second.log().takeLines();
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_NE(lines[0].find("pref DiffData 2"), std::string::npos);

    second.setSettings(std::make_shared<SettingsStore>()); // leaves the store behind for good
    store->setInt("DiffData", 3);
    EXPECT_TRUE(second.log().takeLines().empty());
}

} // namespace
} // namespace wendra
