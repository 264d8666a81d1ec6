/*
 * Drives the animation components through a simulated world and checks poses, play states, event
 * frames and log lines. Clips are built in code or parsed from scene text, a test starts one,
 * frames() steps the world, and the results are read back from transforms, a probe component and
 * the world's log. One frame stands for a sixtieth of a second of unscaled time, so 30 frames take
 * a one-second clip to its middle, and the expected numbers rest on that. Fixtures derived from
 * MediaFixture build the objects, so a clip's curve paths must match the child names made there.
 */
#include "platform/animation/Animation.h"

#include "MediaFixture.h"
#include "platform/animation/Animator.h"
#include "platform/core/Scene.h"

#include <gmock/gmock.h>
#include <ostream>

namespace wendra {
namespace {

using ::testing::ElementsAre;
using ::testing::HasSubstr;

// Receives clip events and notes the frame each arrived in.
class HingeProbe : public Component {
    // Each call is stored as name@frame, so one list comparison checks which events fired, their
    // order and their timing. Clip events reach the component through the ops it registers under
    // the same names.
    WENDRA_COMPONENT(HingeProbe)
public:
    void describe(Fields& f) override {
        // The lambda copies just the pointer, which stays valid because it points to a string
        // literal. An event name missing from this list finds no receiver here, and
        // AnEventNoComponentAnswersIsAFault depends on "creak" being absent.
        for (const char* name : {"latch", "halfway", "shut", "tick"})
            f.op(name, [this, name] {
                calls.push_back(std::string(name) + "@" + std::to_string(world().time().frameCount));
            });
    }
    std::vector<std::string> calls;
};

// Builds a clip with one yaw curve from two keys, at 0 and at length. The expected yaw is then a
// straight proportion: from 0 to 90 over one second, frame 20 gives 30 degrees.
AnimationClip swing(std::string name, float from, float to, WrapMode wrap = WrapMode::Once,
                    float length = 1) {
    AnimationClip c;
    c.name = std::move(name);
    c.length = length;
    c.wrap = wrap;
    AnimationCurve curve;
    // The path is relative to the object that carries the Animation, so that object needs a child
    // with this name for the curve to move anything.
    curve.path = "Leaf";
    curve.property = AnimationCurve::Property::LocalEulerAngles;
    curve.keys = {{0, Vec3(0, from, 0)}, {length, Vec3(0, to, 0)}};
    c.curves.push_back(curve);
    return c;
}

class AnimationPlayback : public testing::MediaFixture {
protected:
    void SetUp() override {
        AnimationClip open = swing("Open", 0, 90);
        // The events sit at the start, middle and end of the clip, so tests cover both boundaries
        // as well as a crossing in between.
        open.events = {{0, "latch"}, {0.5f, "halfway"}, {1, "shut"}};
        world.assets().addAnimationClip(open);
        world.assets().addAnimationClip(swing("Close", 90, 0));
        AnimationClip sway = swing("Sway", 0, 40, WrapMode::Loop, 0.5f);
        sway.events = {{0.25f, "tick"}};
        world.assets().addAnimationClip(sway);
        // Playback waits for a test's own call, which keeps the log and the probe's list free of
        // starts the test did not make.
        anim.playAutomatically = false;
        for (const char* n : {"Open", "Close", "Sway"})
            anim.addClip(world.assets().animationClip(n));
    }
    // Euler angles can come back wrapped, such as 359.999 for a hair under 0, so tests that expect
    // 0 compare through deltaAngle.
    float yaw() { return leaf.transform().localEulerAngles().y; }

    // Members are initialised in declaration order and before SetUp runs: door has to come first,
    // since leaf is parented to it and both components are added to it.
    GameObject& door = make("Door");
    GameObject& leaf = make("Leaf", &door);
    Animation& anim = add<Animation>(door);
    HingeProbe& probe = add<HingeProbe>(door);
};

// One row of the timing table: the clip with its speed and time scale, the frames to run, then the
// play state and yaw expected afterwards.
struct TimingCase {
    const char* what;
    const char* clip;
    float speed;
    float timeScale;
    int frames;
    bool playing;
    float yaw;
};

// Named by what the case shows, so the test list reads as sentences rather than bytes.
void PrintTo(const TimingCase& c, std::ostream* os) {
    *os << c.what;
}

class AnimationTiming : public AnimationPlayback, public ::testing::WithParamInterface<TimingCase> {};

TEST_P(AnimationTiming, PlaysForLengthOverSpeedOfScaledTime) {
    const TimingCase& c = GetParam();
    // The speed is set before play because its sign decides where the playhead starts: a negative
    // speed begins at the clip's end.
    anim[c.clip].speed = c.speed;
    world.time().timeScale = c.timeScale;
    ASSERT_TRUE(anim.play(c.clip));
    EXPECT_TRUE(anim.isPlaying(c.clip)) << "playing from the call on";
    frames(c.frames);
    EXPECT_EQ(anim.isPlaying(c.clip), c.playing) << c.what;
    // Comparing the angular difference with 0 accepts a yaw just below 360 where 0 is expected.
    EXPECT_NEAR(math::deltaAngle(yaw(), c.yaw), 0, 1e-3) << c.what;
}

// The playhead is frames / 60 * speed * timeScale, and the yaw follows from it. For example, 119
// frames at half speed reach 0.9917 s, or 89.25 degrees. Sway lasts half a second, so 600 frames
// are 20 whole loops and end at yaw 0, while 15 frames are half a loop and give 20.
INSTANTIATE_TEST_SUITE_P(
    Cases, AnimationTiming,
    ::testing::Values(TimingCase{"one second, a frame before the end", "Open", 1, 1, 59, true, 88.5f},
                      TimingCase{"one second, at the end: the door stays open", "Open", 1, 1, 60, false, 90},
                      TimingCase{"double speed ends in half the time", "Open", 2, 1, 30, false, 90},
                      TimingCase{"half speed still plays at one second", "Open", 0.5f, 1, 119, true, 89.25f},
                      TimingCase{"negative speed starts at the end and runs to the start", "Open", -1, 1, 30,
                                 true, 45},
                      TimingCase{"negative speed ends on the first frame", "Open", -1, 1, 60, false, 0},
                      TimingCase{"time scale 0 holds the clip", "Open", 1, 0, 600, true, 0},
                      TimingCase{"half time scale doubles the length", "Open", 1, 0.5f, 90, true, 67.5f},
                      TimingCase{"a loop never ends", "Sway", 1, 1, 600, true, 0},
                      TimingCase{"a loop a quarter through", "Sway", 1, 1, 15, true, 20}));

TEST_F(AnimationPlayback, ClampForeverHoldsTheLastPoseAndKeepsPlaying) {
    anim["Open"].wrapMode = WrapMode::ClampForever;
    anim.play("Open");
    // Twice the clip's length, so the playhead is well past the last key when the pose is read.
    frames(120);
    EXPECT_TRUE(anim.isPlaying("Open"));
    EXPECT_FLOAT_EQ(yaw(), 90);
}

TEST_F(AnimationPlayback, PlayingAPlayingClipLetsItGoOnAndLogsOnlyStarts) {
    anim.play("Open");
    frames(30);
    anim.play("Open"); // goes on from half way: no restart, no log
    frames(30);
    EXPECT_FALSE(anim.isPlaying("Open")) << "ended after one second in all, not 1.5";
    anim.play("Open"); // over: starts again
    EXPECT_THAT(eventsOf("anim"), ElementsAre("anim Door Open", "anim Door Open"));
    // The last play call came after the clip had ended, so the playhead is back at the start and
    // no frame has moved it yet.
    EXPECT_DOUBLE_EQ(anim["Open"].time(), 0);
}

TEST_F(AnimationPlayback, PlayStopsTheOthersAndStopLeavesThePose) {
    anim.play("Open");
    frames(30);
    anim.play("Sway");
    EXPECT_FALSE(anim.isPlaying("Open"));
    EXPECT_TRUE(anim.isPlaying("Sway"));
    anim.stop("Sway");
    // Read after stop, so the later comparison shows that five idle frames neither reset nor
    // advance the pose.
    float pose = yaw();
    frames(5);
    EXPECT_FALSE(anim.isPlaying());
    EXPECT_FLOAT_EQ(yaw(), pose);
}

TEST_F(AnimationPlayback, SpeedMinusFiftySnapsBackToTheFirstFrameAndEnds) {
    anim.play("Open");
    frames(20);
    ASSERT_NEAR(yaw(), 30, 1e-3);
    // One frame now moves the playhead back 50/60, about 0.83 s, from 0.33 s. That overshoots the
    // start, so the clip must clamp to its first key and end. The "halfway" event at 0.5 s was
    // never reached in either direction.
    anim["Open"].speed = -50;
    frames(1);
    EXPECT_FALSE(anim.isPlaying("Open"));
    EXPECT_NEAR(math::deltaAngle(yaw(), 0), 0, 1e-3);
    // Forward the latch fired on the first frame; the way back crosses it again.
    EXPECT_THAT(probe.calls, ElementsAre("latch@1", "latch@21"));
}

TEST_F(AnimationPlayback, EventsFireOnceEachWhereThePlayheadCrossesThem) {
    anim.play("Open");
    frames(70);
    EXPECT_THAT(probe.calls, ElementsAre("latch@1", "halfway@30", "shut@60"));

    probe.calls.clear();
    // The second run starts after frame 70, so its first step is frame 71. Going backwards,
    // "halfway" lies 30 frames from the end and "latch" 60, which gives 100 and 130.
    anim["Open"].speed = -1; // backwards from the end: the end's event counts as the start
    anim.play("Open");
    frames(70);
    EXPECT_THAT(probe.calls, ElementsAre("shut@71", "halfway@100", "latch@130"));
}

TEST_F(AnimationPlayback, LoopingClipsFireTheirEventsEveryLoop) {
    anim.play("Sway");
    frames(60); // two loops of half a second
    // The event sits at 0.25 s, 15 frames in, and a loop takes 30 frames, hence 15 and 45.
    EXPECT_THAT(probe.calls, ElementsAre("tick@15", "tick@45"));
}

TEST_F(AnimationPlayback, TimeScaleZeroHoldsPendingEvents) {
    world.time().timeScale = 0;
    anim.play("Open");
    // The frame count goes on while scaled time stands still, so the remaining 30 frames to
    // "halfway" end at frame 130.
    frames(100);
    EXPECT_THAT(probe.calls, ElementsAre("latch@1")) << "the start is crossed even when time stands still";
    world.time().timeScale = 1;
    frames(30);
    EXPECT_THAT(probe.calls, ElementsAre("latch@1", "halfway@130"));
}

TEST_F(AnimationPlayback, AnEventNoComponentAnswersIsAFault) {
    AnimationClip c = swing("Creak", 0, 10);
    // The event is due at 0.1 s, the sixth frame, so ten frames cross it once and exactly one
    // fault is expected.
    c.events = {{0.1f, "creak"}};
    anim.addClip(std::make_shared<AnimationClip>(c));
    anim.play("Creak");
    frames(10);
    EXPECT_THAT(faults(), ElementsAre(HasSubstr(
                              "animation event \"creak\" of clip \"Creak\" on Door has no receiver")));
}

TEST_F(AnimationPlayback, CrossFadeBlendsByWeightThenStopsTheOldClip) {
    // Both clips hold a constant yaw, so the blended value depends on the weights alone and not on
    // either playhead.
    AnimationClip a = swing("HoldA", 80, 80, WrapMode::ClampForever);
    AnimationClip b = swing("HoldB", 20, 20, WrapMode::ClampForever);
    anim.addClip(std::make_shared<AnimationClip>(a));
    anim.addClip(std::make_shared<AnimationClip>(b));
    anim.play("HoldA");
    frames(1);
    ASSERT_NEAR(yaw(), 80, 1e-3);
    anim.crossFade("HoldB", 0.5f);
    // Fifteen of the fade's 30 frames: both weights are 0.5, and 80 * 0.5 + 20 * 0.5 gives 50.
    frames(15);
    EXPECT_NEAR(anim["HoldA"].weight, 0.5f, 1e-4);
    EXPECT_NEAR(anim["HoldB"].weight, 0.5f, 1e-4);
    EXPECT_NEAR(yaw(), 50, 1e-2);
    EXPECT_TRUE(anim.isPlaying("HoldA")) << "still fading out";
    frames(15);
    EXPECT_NEAR(yaw(), 20, 1e-3);
    EXPECT_FALSE(anim.isPlaying("HoldA"));
    EXPECT_TRUE(anim.isPlaying("HoldB"));
    anim.crossFade("HoldB"); // already playing: goes on, no new start
    EXPECT_THAT(eventsOf("anim"), ElementsAre("anim Door HoldA", "anim Door HoldB"));
}

TEST_F(AnimationPlayback, CrossFadingInFromStillnessEasesFromThePoseThere) {
    anim.addClip(std::make_shared<AnimationClip>(swing("HoldB", 20, 20, WrapMode::ClampForever)));
    // No clip is playing, so the pose written here is what the fade has to start from. The first
    // of 30 frames covers 60 / 30 = 2 degrees, from 80 to 78.
    leaf.transform().setLocalEulerAngles({0, 80, 0});
    anim.crossFade("HoldB", 0.5f);
    frames(1);
    EXPECT_NEAR(yaw(), 78, 1e-3) << "a thirtieth of the way from 80 toward 20, not a jump";
    frames(29);
    EXPECT_NEAR(yaw(), 20, 1e-3);
}

// A figure's arm: a walk that swings it, a blow that raises it high overhead and brings it down,
// and a stance that holds it bent. Two copies: one cross-fades in mid-walk, the other is
// switched at the same frame, which is the pose the blend must end on.
AnimationClip limbClip(std::string name, float length, WrapMode wrap,
                       std::vector<std::pair<float, Vec3>> shoulder,
                       std::vector<std::pair<float, Vec3>> elbow) {
    AnimationClip c;
    c.name = std::move(name);
    c.length = length;
    c.wrap = wrap;
    // The elbow is addressed through its parent, because paths start at the rig's root. Each path
    // gets its own curve with its own keys.
    for (auto& [path, keys] : {std::pair{"Shoulder", shoulder}, std::pair{"Shoulder/Elbow", elbow}}) {
        AnimationCurve curve;
        curve.path = path;
        curve.property = AnimationCurve::Property::LocalEulerAngles;
        for (auto& [t, v] : keys)
            curve.keys.push_back({t, v});
        c.curves.push_back(curve);
    }
    return c;
}

// Builds arms with three clips whose poses lie far apart, so a blend that takes a wrong turn shows
// up as a large step at the elbow.
class AnimationBlend : public testing::MediaFixture {
protected:
    struct Rig {
        GameObject* root;
        Animation* anim;
        // Looks the elbow up below this rig's own root, so two rigs with the same child names do
        // not mix. The result is dereferenced at once, so the hierarchy must be in place.
        Transform& elbow() { return *root->transform().find("Shoulder/Elbow"); }
    };
    Rig rig(const char* name) {
        GameObject& root = make(name);
        GameObject& shoulder = make("Shoulder", &root);
        make("Elbow", &shoulder);
        Animation& a = add<Animation>(root);
        a.playAutomatically = false;
        // The first and last keys are equal, so the loop has no seam that could be mistaken for a
        // jump caused by a fade.
        a.addClip(std::make_shared<AnimationClip>(limbClip(
            "Walk", 1.2f, WrapMode::Loop, {{0, {-22, 0, -6}}, {0.6f, {20, 0, -6}}, {1.2f, {-22, 0, -6}}},
            {{0, {-10, 0, 0}}, {0.6f, {-40, 0, 0}}, {1.2f, {-10, 0, 0}}})));
        a.addClip(std::make_shared<AnimationClip>(
            limbClip("Strike", 2, WrapMode::ClampForever,
                     {{0, {0, 0, -6}}, {0.6f, {-150, 0, 10}}, {1.2f, {25, 0, -6}}, {2, {-150, 20, 10}}},
                     {{0, {-10, 0, 0}}, {0.6f, {-100, 15, 0}}, {2, {-100, 15, 0}}})));
        // Both keys of each curve are equal: the stance is a fixed pose, whatever its playhead.
        a.addClip(std::make_shared<AnimationClip>(limbClip("Stand", 3, WrapMode::Loop,
                                                           {{0, {-170, 40, 160}}, {3, {-170, 40, 160}}},
                                                           {{0, {-5, 0, 0}}, {3, {-5, 0, 0}}})));
        return {&root, &a};
    }
};

struct BlendCase {
    const char* what;
    std::vector<std::pair<int, const char*>> fades; // frame after the walk's start, clip faded to
    const char* ends;                               // the clip the twin is switched to
};

// GoogleTest finds this overload by argument-dependent lookup, so it has to stay in the same
// namespace as BlendCase.
void PrintTo(const BlendCase& c, std::ostream* os) {
    *os << c.what;
}

class AnimationBlendCases : public AnimationBlend, public ::testing::WithParamInterface<BlendCase> {};

// Runs two equal rigs side by side. One cross-fades, the other switches outright, and the second
// supplies the pose that the first must have reached once the fade is over.
TEST_P(AnimationBlendCases, ACrossFadeInMidWalkMovesTheLimbSmoothlyAndEndsOnTheNewPose) {
    const BlendCase& c = GetParam();
    Rig faded = rig("Faded"), switched = rig("Switched");
    faded.anim->play("Walk");
    switched.anim->play("Walk");
    frames(1);
    Quat last = faded.elbow().rotation();
    float worst = 0;
    // Frame 1 has already run to give the first rotation to compare with. A fade lasts 0.3 s, or
    // 18 frames, and the latest one starts at frame 44, so it is long finished by frame 120.
    for (int frame = 2; frame <= 120; ++frame) {
        for (auto& [at, clip] : c.fades)
            if (at == frame) {
                faded.anim->crossFade(clip, 0.3f);
                // The twin switches on the same frame, which keeps both playheads in step; the
                // blow is still moving at frame 120, so an offset would show as a different pose.
                // When the walk is the end clip, the twin is already playing it and simply goes
                // on.
                if (std::string(clip) == c.ends) switched.anim->play(clip);
            }
        frames(1);
        Quat now = faded.elbow().rotation();
        // Keeps the largest turn between neighbouring frames, so a single jump fails the test even
        // if the final pose is right.
        worst = std::max(worst, math::angleBetween(last, now));
        last = now;
    }
    // The blow itself turns the forearm up to about 6 degrees a frame, the fade as much again.
    EXPECT_LT(worst, 14) << c.what << ": the elbow jumped in one frame";
    EXPECT_LT(math::angleBetween(faded.elbow().rotation(), switched.elbow().rotation()), 0.05f)
        << c.what << ": the blend ends on the new clip's pose";
    // The walk must have ended, unless it is itself the clip faded back to.
    EXPECT_FALSE(faded.anim->isPlaying("Walk") && std::string(c.ends) != "Walk") << c.what;
}

INSTANTIATE_TEST_SUITE_P(Cases, AnimationBlendCases,
                         ::testing::Values(BlendCase{"from the walk to the blow", {{20, "Strike"}}, "Strike"},
                                           BlendCase{"to the blow, then halfway to a stance far from both",
                                                     {{20, "Strike"}, {29, "Stand"}},
                                                     "Stand"},
                                           BlendCase{
                                               "to the stance and back to the walk before it is reached",
                                               {{35, "Stand"}, {44, "Walk"}},
                                               "Walk"}));

TEST_F(AnimationBlend, ACrossFadeAskedForOnEveryStepEndsWhenItWasDue) {
    Rig r = rig("Asked");
    r.anim->play("Walk");
    frames(20);
    // 18 frames are exactly 0.3 s. If a repeated call restarted the fade, the walk would still be
    // playing after the last one.
    for (int frame = 1; frame <= 18; ++frame) {
        r.anim->crossFade("Stand", 0.3f);
        frames(1);
    }
    EXPECT_FALSE(r.anim->isPlaying("Walk")) << "faded out in 0.3 s however often the fade is asked for";
    EXPECT_FLOAT_EQ(r.anim->state("Stand")->weight, 1);
}

TEST_F(AnimationPlayback, HiddenObjectsNeitherPlayNorKeepPlaying) {
    anim.play("Sway");
    door.setActive(false);
    EXPECT_FALSE(anim.isPlaying("Sway"));
    EXPECT_FALSE(anim.play("Open"));
    // The single entry is Sway's start: the refused play call logs nothing.
    EXPECT_EQ(eventsOf("anim").size(), 1u);
}

TEST_F(AnimationPlayback, UnknownClipsAreReportedAndChangeNothing) {
    anim.play("Open");
    EXPECT_FALSE(anim.play("Opne"));
    EXPECT_TRUE(anim.isPlaying("Open"));
    anim["Opne"].speed = 3; // a detached state: nothing real changes
    EXPECT_FLOAT_EQ(anim["Open"].speed, 1);
    // Exactly one fault is expected although the unknown name is used twice, once in play and once
    // in the index operator.
    EXPECT_THAT(faults(), ElementsAre(HasSubstr("Animation on Door has no clip \"Opne\"")));
}

TEST_F(AnimationPlayback, PlayAutomaticallyStartsTheDefaultClipOnEveryEnable) {
    GameObject& fan = make("Fan");
    make("Leaf", &fan);
    // The enable that happens here has no clip to start and logs nothing, so the two expected
    // entries come from the two later activations.
    auto& a = add<Animation>(fan); // enabled at once, before it has a clip
    a.clip = world.assets().animationClip("Sway");
    fan.setActive(false);
    fan.setActive(true);
    EXPECT_TRUE(a.isPlaying("Sway"));
    fan.setActive(false);
    fan.setActive(true);
    EXPECT_THAT(eventsOf("anim"), ElementsAre("anim Fan Sway", "anim Fan Sway"));
}

class AnimationScenes : public testing::MediaFixture {};

TEST_F(AnimationScenes, ClipsComeFromTheCatalogueOrInline) {
    // The catalogue entry has to exist before loading, since the scene refers to "Open" by name
    // alone.
    world.assets().addAnimationClip(swing("Open", 0, 90));
    // An inline clip is its name followed by a JSON object inside a string, which is why its
    // quotes are escaped for the outer JSON. A key is a time and a vector.
    loadText(R"({"objects": [{"name": "Hatch", "children": [{"name": "Leaf"}], "components": {
        "Animation": {"clip": "Open", "playAutomatically": false,
                      "clips": ["Flap {\"length\": 0.5, \"wrap\": \"loop\", \"curves\": [{\"path\": \"Leaf\", \"property\": \"localPosition\", \"keys\": [[0, [0, 0, 0]], [0.5, [0, 1, 0]]]}]}"]}}}]})");
    auto* a = world.find("Hatch")->getComponent<Animation>();
    ASSERT_NE(a, nullptr);
    EXPECT_TRUE(a->hasClip("Open"));
    EXPECT_TRUE(a->hasClip("Flap"));
    EXPECT_EQ((*a)["Flap"].wrapMode, WrapMode::Loop);
    a->play("Flap");
    // 15 frames are 0.25 s, half of Flap's 0.5 s, so y is halfway from 0 to 1.
    frames(15);
    EXPECT_NEAR(world.find("Hatch/Leaf")->transform().localPosition().y, 0.5f, 1e-3);
}

TEST_F(AnimationScenes, ClipFaultsNameTheClip) {
    try {
        loadText(R"({"objects": [{"name": "Hatch", "components": {
            "Animation": {"clip": "Nope", "clips": ["Bad {\"length\": -1}", " {\"length\": 1}"]}}}]})");
        FAIL() << "the scene should not load";
    } catch (const SceneError& e) {
        // One exception carries the faults of several fields, so both messages are looked for in
        // the same text. List entries are counted from 0.
        std::string all = e.what();
        EXPECT_THAT(all, HasSubstr("Hatch: Animation.clip: no animation clip named \"Nope\""));
        EXPECT_THAT(all, HasSubstr("Animation.clips: entry 0: inline animation clip \"Bad\": length"));
    }
    // A failed load must leave no object behind, not even an inactive one.
    EXPECT_EQ(world.findAny("Hatch"), nullptr);
}

class AnimatorStates : public testing::MediaFixture {};

TEST_F(AnimatorStates, PlaysStatesByNameWithTheirTiming) {
    // A state is written as name, length in seconds and an optional "loop".
    loadText(R"({"objects": [{"name": "Spider", "components": {
        "Animator": {"states": ["idle 2 loop", "attack 1.2", "die 1.5"], "defaultState": "idle"}}}]})");
    auto* a = world.find("Spider")->getComponent<Animator>();
    ASSERT_NE(a, nullptr);
    EXPECT_EQ(a->state(), "idle");
    frames(60);
    // 60 frames are one second of the two-second idle state, hence 0.5.
    EXPECT_NEAR(a->normalizedTime(), 0.5f, 1e-4);
    EXPECT_TRUE(a->isClipPlaying("idle"));

    a->crossFade("attack", 0.25f);
    // The new state is current from the call on, while the old one stays readable as the previous
    // state during the transition.
    EXPECT_EQ(a->state(), "attack");
    EXPECT_TRUE(a->isInTransition());
    EXPECT_EQ(a->previousState(), "idle");
    a->speed = 2;
    frames(30); // 0.5 s at double pace: most of the 1.2 s attack
    EXPECT_FALSE(a->isInTransition());
    // Half a second at double speed is 1 s of a 1.2 s state, about 0.83.
    EXPECT_NEAR(a->normalizedTime(), 1 / 1.2f, 1e-4);
    EXPECT_TRUE(a->isClipPlaying("attack"));
    frames(10);
    // Ten more frames add a third of a second, so the time is 1.33 / 1.2, about 1.11: it runs past
    // 1 instead of being clamped.
    EXPECT_GT(a->normalizedTime(), 1);
    EXPECT_FALSE(a->isClipPlaying("attack")) << "a state that does not loop ends";
    // Unlike an ended clip on Animation, an ended state is still the current one, so this call
    // neither restarts it nor adds a log line.
    a->play("attack"); // current: goes on
    EXPECT_THAT(eventsOf("anim"), ElementsAre("anim Spider idle", "anim Spider attack"));
    EXPECT_FALSE(a->play("jump"));
    EXPECT_EQ(a->state(), "attack");
    EXPECT_THAT(faults(), ElementsAre(HasSubstr("Animator on Spider has no state \"jump\"")));
}

TEST_F(AnimatorStates, BadStateListsAreLoadErrors) {
    try {
        loadText(
            R"({"objects": [{"name": "Rat", "components": {"Animator": {"states": ["Run", "Idle 0"]}}}]})");
        FAIL() << "the scene should not load";
    } catch (const SceneError& e) {
        // "Run" has no length, so the first entry is rejected, and the message names object, field
        // and entry index.
        EXPECT_THAT(e.what(), HasSubstr("Rat: Animator.states: entry 0: expected \"name length\""));
    }
}

} // namespace
} // namespace wendra
