// The fade of the day titles, the stick and the older screen texts: one step a frame at the
// owner's speed, ending a step short of its end value whatever duration is asked.
#include "DayFixture.h"
#include "day/fadeText1.h"
#include "day/startNewDay.h"
#include "platform/ui/Image.h"
#include "platform/ui/ScreenTexture.h"

#include <cmath>
#include <gtest/gtest.h>

namespace wendra {
namespace {

// Gives a startNewDay its seven titles and its stick picture without loading a scene, so that each
// fade can be started by hand and watched alone.
class Fades : public testing::DayFixture {
protected:
    void SetUp() override {
        DayFixture::SetUp();
        GameObject& controller = make("GameController");
        day = &add<startNewDay>(controller);
        day->setEnabled(false); // no opening: the fades alone, started by hand
        // Pointers to the owner's references, so one loop can make an image for each title and
        // attach it.
        Ref<Image>* titles[] = {&day->day1, &day->day2, &day->day3,       &day->day4,
                                &day->day5, &day->day6, &day->day5LastDay};
        for (auto* t : titles) {
            Image& image = add<Image>(make("Title"));
            image.color.a = kUntouched;
            *t = &image;
        }
        ScreenTexture& knob = add<ScreenTexture>(make("Knob"));
        knob.color.a = kUntouched;
        day->joystickTexture = &knob;
        frames(1);
    }
    // Every picture a fade may move, in the order of the fades below.
    std::vector<float*> alphas() {
        // The order must match kFades, because the test takes the picture at index i as the one
        // that fade i moves.
        return {&day->day1->color.a,        &day->day2->color.a,           &day->day3->color.a,
                &day->day4->color.a,        &day->day5->color.a,           &day->day6->color.a,
                &day->day5LastDay->color.a, &day->joystickTexture->color.a};
    }
    // Lies apart from the 0.2 and 0.8 that the fades below run between, so a picture that has been
    // set to either end is noticed.
    static constexpr float kUntouched = 0.25f;
    startNewDay* day = nullptr;
};

// Each fade, started the way the openings start it. (Through lambdas rather than pointers to
// members: the sanitizer build of our compiler misreads calls through those.)
const struct {
    // Calling start only makes the routine. It begins to run when the test hands it to
    // startRoutine.
    const char* name;
    Routine (*start)(startNewDay&);
} kFades[] = {
    {"FadeText1", [](startNewDay& d) { return d.FadeText1(0.2f, 0.8f, 2); }},
    {"FadeText2", [](startNewDay& d) { return d.FadeText2(0.2f, 0.8f, 2); }},
    {"FadeText3", [](startNewDay& d) { return d.FadeText3(0.2f, 0.8f, 2); }},
    {"FadeText4", [](startNewDay& d) { return d.FadeText4(0.2f, 0.8f, 2); }},
    {"FadeText5", [](startNewDay& d) { return d.FadeText5(0.2f, 0.8f, 2); }},
    {"FadeText6", [](startNewDay& d) { return d.FadeText6(0.2f, 0.8f, 2); }},
    {"FadeText5LD", [](startNewDay& d) { return d.FadeText5LD(0.2f, 0.8f, 2); }},
    {"FadeJoy", [](startNewDay& d) { return d.FadeJoy(0.2f, 0.8f, 2); }},
};

TEST_F(Fades, EachFadeMovesItsOwnPictureAndNoOther) {
    // At speed 3 a fade takes about a third of a second, or 20 frames, so the 30 frames below are
    // enough. Its last step is 0.6 * 3 / 60 = 0.03, which keeps the stopping point within the 0.05
    // allowed.
    day->fadeTextSpeed = 3;
    for (std::size_t i = 0; i < std::size(kFades); ++i) {
        RoutineHandle fade = day->startRoutine(kFades[i].start(*day));
        frames(30);
        EXPECT_TRUE(fade.done()) << kFades[i].name;
        auto a = alphas();
        for (std::size_t j = 0; j < a.size(); ++j) {
            if (j == i)
                EXPECT_NEAR(*a[j], 0.8f, 0.05f) << kFades[i].name;
            else
                EXPECT_EQ(*a[j], kUntouched) << kFades[i].name << " moved picture " << j;
        }
        *a[i] = kUntouched;
    }
}

TEST_F(Fades, TheFadeStepsAFrameAtATimeAndStopsAStepShortOfItsEnd) {
    // The first three cases differ only in duration and must behave alike. The others change the
    // speed, the direction and the end value.
    struct Case {
        float speed, from, to, duration;
    } cases[] = {{1, 0, 1, 2}, {1, 0, 1, 0.1f}, {1, 0, 1, 100}, {3, 1, 0, 2}, {0.5f, 0, 0.5f, 2}};
    for (auto& c : cases) {
        day->fadeTextSpeed = c.speed;
        float& alpha = day->day3->color.a;
        RoutineHandle fade = day->startRoutine(day->FadeText3(c.from, c.to, c.duration));
        EXPECT_EQ(alpha, c.from) << "the first step is written at once";
        // The share of the whole way covered in one frame. At speed 3 it is 0.05, so a fade from 1
        // to 0 stands at 0.75 after five frames.
        const float step = float(kFrame) * c.speed;
        int n = 0;
        // The limit of 1000 frames keeps a fade that never ends from hanging the test; the length
        // check then fails.
        while (!fade.done() && n < 1000) {
            frames(1);
            ++n;
            if (!fade.done()) {
                EXPECT_NEAR(alpha, c.from + (c.to - c.from) * float(n) * step, 1e-4f)
                    << "frame " << n << " at speed " << c.speed;
            }
        }
        // The speed alone sets the length: about 1 / speed seconds, whatever duration was asked.
        EXPECT_NEAR(n * kFrame, 1.0 / c.speed, 1.5 * kFrame)
            << "speed " << c.speed << ", duration " << c.duration;
        EXPECT_NE(alpha, c.to) << "the end value is never written";
        // The extra one percent leaves room for rounding. From 0 to 0.5 at speed 0.5 a step is 0.5
        // / 120, so the fade stops about 0.004 below 0.5.
        EXPECT_NEAR(alpha, c.to, std::abs(c.to - c.from) * step * 1.01f) << "it stops a step short";
        frames(10);
        EXPECT_NE(alpha, c.to) << "and nothing writes it later";
    }
}

TEST_F(Fades, ASceneTextHoldsTwoSecondsThenFadesAtItsOwnSpeed) {
    // The alpha of 0.7 differs from the full value the fade starts from, so it shows that nothing
    // is written during the hold.
    loadText(R"({"objects": [
      {"name": "Hint", "components": {"ScreenTexture": {"color": [1, 1, 1, 0.7]},
                                      "fadeText1": {"text": "Hint", "fadeTextSpeed": 2}}}]})");
    auto& text = world.findByPath("Hint")->getComponent<ScreenTexture>()->color;
    seconds(1.95);
    EXPECT_EQ(text.a, 0.7f) << "untouched while it holds";
    // Now 2.05 seconds in, the fade has run for about 0.05 seconds at speed 2 and stands near 0.9.
    seconds(0.1);
    EXPECT_GT(text.a, 0.85f) << "the fade starts from full";
    EXPECT_LT(text.a, 1.0f);
    seconds(0.5);
    EXPECT_GT(text.a, 0.0f) << "and ends a step short of clear";
    // The last value may be at most one step above 0, which at speed 2 is about 0.033.
    EXPECT_LE(text.a, 2 * float(kFrame) * 1.01f);
    const float last = text.a;
    seconds(1);
    EXPECT_EQ(text.a, last) << "after half a second at speed 2 it is over";
    EXPECT_EQ(faults(), "");
}

TEST_F(Fades, AFadeThatCannotEndIsReported) {
    loadText(R"({"objects": [
      {"name": "Hint", "components": {"ScreenTexture": {},
                                      "fadeText1": {"text": "Hint", "fadeTextSpeed": 0}}}]})");
    // Five seconds cover the two of the hold and three more, in which a speed of 0 must leave the
    // text at full.
    seconds(5);
    EXPECT_EQ(world.findByPath("Hint")->getComponent<ScreenTexture>()->color.a, 1.0f);
    // The whole text is compared, so the fault must come once and not again on every frame.
    EXPECT_EQ(faults(), "fault Hint.fadeText1.fadeTextSpeed is not above 0: the fade never ends\n");
}

} // namespace
} // namespace wendra
