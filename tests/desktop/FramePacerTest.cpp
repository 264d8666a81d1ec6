// The desktop's clock: real time handed to the loop, the frame cap, and holding still while the
// window is away without racing through that time when it comes back.
#include "platform/desktop/FramePacer.h"

#include <gtest/gtest.h>

namespace wendra {
namespace {

struct FakeClock {
    double now = 100;
    double slept = 0;
};

TEST(FramePacer, StepsTheRealTimeBetweenFrames) {
    FakeClock c;
    FramePacer p([&] { return c.now; }, [&](double s) { c.slept += s, c.now += s; });
    EXPECT_NEAR(p.beginFrame(), 1.0 / 60, 1e-12) << "the first frame steps one nominal frame";
    c.now += 0.025;
    EXPECT_NEAR(p.beginFrame(), 0.025, 1e-12);
    c.now += 0.5;
    EXPECT_NEAR(p.beginFrame(), 0.5, 1e-12) << "a long frame is the engine's to cap";
}

TEST(FramePacer, TheCapWaitsOutTheRestOfTheFrame) {
    FakeClock c;
    FramePacer p([&] { return c.now += 1e-5; }, [&](double s) { c.slept += s, c.now += s; });
    p.setCap(30);
    p.beginFrame();
    c.now += 0.010;
    p.endFrame();
    EXPECT_GT(c.slept, 0.018);
    EXPECT_NEAR(p.beginFrame(), 1.0 / 30, 1e-3);
    p.setCap(0);
    c.slept = 0;
    p.beginFrame();
    p.endFrame();
    EXPECT_EQ(c.slept, 0) << "no cap, no waiting";
}

TEST(FramePacer, AwayTimeIsNeverCaughtUp) {
    FakeClock c;
    FramePacer p([&] { return c.now; }, [&](double s) { c.now += s; });
    p.setCap(60);
    p.beginFrame();
    p.setFocused(false);
    EXPECT_TRUE(p.paused());
    c.now += 30; // half a minute in another window
    p.setFocused(true);
    EXPECT_FALSE(p.paused());
    EXPECT_NEAR(p.beginFrame(), 1.0 / 60, 1e-12);
    p.setPauseWhenUnfocused(false);
    p.setFocused(false);
    EXPECT_FALSE(p.paused()) << "when the player asked to keep running behind other windows";
}

} // namespace
} // namespace wendra
