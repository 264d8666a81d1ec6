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

// Writes its mark into a journal shared by the test, one per fixed step.
class FixedMark : public Component {
    WENDRA_COMPONENT(FixedMark)
public:
    void fixedUpdate(float) override { *journal += mark; }
    std::string* journal = nullptr;
    char mark = '?';
};
// Inherits the override: the loop must see it as a fixed-step type too.
class FixedMarkChild : public FixedMark {
    WENDRA_COMPONENT(FixedMarkChild)
};
// Per frame only, so it sits between the marks in creation order but never in the journal.
class FrameOnly : public Component {
    WENDRA_COMPONENT(FrameOnly)
public:
    void update(float) override {}
};
// Once armed, in its next fixed step makes a new mark and queues the removal of another.
class Reshaper : public Component {
    WENDRA_COMPONENT(Reshaper)
public:
    void fixedUpdate(float) override {
        if (!armed) return;
        armed = false;
        auto& made = world().createObject("Made").addComponent<FixedMark>();
        made.journal = journal;
        made.mark = 'm';
        world().destroy(*doomed);
    }
    std::string* journal = nullptr;
    Component* doomed = nullptr;
    bool armed = false;
};
WENDRA_REGISTER_COMPONENT(FixedMark);
WENDRA_REGISTER_COMPONENT(FixedMarkChild);
WENDRA_REGISTER_COMPONENT(FrameOnly);
WENDRA_REGISTER_COMPONENT(Reshaper);

struct Marks : Loop {
    std::string journal;
    template <class T = FixedMark> T& mark(GameObject& o, char m) {
        auto& c = add<T>(o);
        c.journal = &journal;
        c.mark = m;
        return c;
    }
    // One fixed step's marks.
    std::string fixedStep() {
        journal.clear();
        world.step(world.time().fixedDeltaTime);
        return journal;
    }
};

TEST_F(Marks, FixedStepsCallTheirComponentsInCreationOrderAndOnlyWhileLive) {
    GameObject& first = make("First");
    mark(first, 'a');
    add<FrameOnly>(make("Frames"));
    auto& off = mark(make("Off"), 'b');
    off.setEnabled(false);
    GameObject& hidden = make("Hidden");
    mark(hidden, 'c');
    hidden.setActive(false);
    GameObject& room = make("Room");
    room.setActive(false);
    mark(make("InRoom", &room), 'd');
    mark<FixedMarkChild>(make("Child"), 'e');
    // A type the registry never saw gets every hook.
    auto& unknown = static_cast<FixedMark&>(make("Unknown").addComponent(std::make_unique<FixedMark>()));
    unknown.journal = &journal;
    unknown.mark = 'f';
    mark(first, 'g'); // on the first object, but made last

    EXPECT_EQ(fixedStep(), "aefg");
    off.setEnabled(true);
    hidden.setActive(true);
    room.setActive(true);
    EXPECT_EQ(fixedStep(), "abcdefg");
    room.setActive(false);
    off.setEnabled(false);
    EXPECT_EQ(fixedStep(), "acefg");
}

TEST_F(Marks, ComponentsMadeOrRemovedDuringAFrameKeepTheirFixedSteps) {
    auto& reshaper = add<Reshaper>(make("Reshaper"));
    mark(make("Before"), 'a');
    auto& doomed = mark(make("Doomed"), 'b');
    mark(make("After"), 'c');
    reshaper.journal = &journal;
    reshaper.doomed = &doomed;
    EXPECT_EQ(fixedStep(), "abc");

    reshaper.armed = true;
    journal.clear();
    world.step(3 * world.time().fixedDeltaTime);
    EXPECT_EQ(journal, "abcabcmabcm")
        << "a removal waits for the end of the frame; the new mark starts after its first step";
    EXPECT_EQ(fixedStep(), "acm");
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
