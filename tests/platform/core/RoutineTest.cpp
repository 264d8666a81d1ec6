/*
 * Runs coroutines on a component and checks when each one resumes, ends or is dropped by the
 * scheduler. A routine runs inside startRoutine up to its first wait, and later parts run as the
 * fixture steps the world. Each resumed part writes to the shared trace, so the order of its
 * entries is the order of execution. Scaled time, real time, frames and fixed steps are separate
 * kinds of wait.
 */
#include "platform/core/Registry.h"
#include "support/WorldFixture.h"

#include <stdexcept>

namespace wendra {
namespace {

class Sequencer : public Component {
    WENDRA_COMPONENT(Sequencer)
public:
    std::vector<std::string> trace;

    // The mark is taken by value because the coroutine keeps its own copy of the parameters; a
    // reference to the caller's temporary string would dangle after the first wait.
    Routine waitThenMark(double s, std::string mark) {
        co_await waitSeconds(s);
        trace.push_back(mark);
    }
    Routine realWait(double s) {
        co_await waitRealSeconds(s);
        trace.push_back("real");
    }
    // The mark comes before the wait, so f0 is written during startRoutine and each later frame
    // adds one more.
    Routine frames(int n) {
        for (int i = 0; i < n; ++i) {
            trace.push_back("f" + std::to_string(i));
            co_await nextFrame();
        }
    }
    Routine fixedSteps(int n) {
        for (int i = 0; i < n; ++i)
            co_await nextFixedStep();
        trace.push_back("fixed");
    }
    // Awaits the child routine directly, whereas waiter below awaits the handle of a routine that
    // was started on its own.
    Routine parent() {
        trace.push_back("parent begins");
        co_await waitThenMark(1.0, "child done");
        trace.push_back("parent ends");
    }
    Routine waiter(RoutineHandle other) {
        co_await other;
        trace.push_back("waited");
    }
    Routine thrower() {
        co_await nextFrame();
        throw std::runtime_error("door has no leaf");
    }
    Routine immediate() {
        trace.push_back("ran at once");
        // Without co_return this would be an ordinary function that returns no Routine.
        co_return;
    }
};
WENDRA_REGISTER_COMPONENT(Sequencer);

class Routines : public testing::WorldFixture {
protected:
    // The base fixture is built before this member, so its world is ready for make and add.
    // GoogleTest builds a new fixture for each test, so trace starts empty.
    Sequencer& seq = add<Sequencer>(make("GameController"));
};

TEST_F(Routines, RunAtOnceUpToTheFirstWait) {
    auto h = seq.startRoutine(seq.immediate());
    EXPECT_EQ(seq.trace, (std::vector<std::string>{"ran at once"}));
    EXPECT_TRUE(h.done());
    h.stop(); // stopping a finished routine is a no-op
}

TEST_F(Routines, ScaledWaitsHoldAtTimeScaleZeroButRealWaitsRun) {
    seq.startRoutine(seq.waitThenMark(1.0, "scaled"));
    seq.startRoutine(seq.realWait(1.0));
    world.time().timeScale = 0;
    seconds(3);
    EXPECT_EQ(seq.trace, (std::vector<std::string>{"real"}));
    world.time().timeScale = 1;
    // The scaled wait has counted nothing so far: 0.9 s is short of its 1.0, and 1.1 s is past it.
    seconds(0.9);
    EXPECT_EQ(seq.trace.size(), 1u);
    seconds(0.2);
    EXPECT_EQ(seq.trace, (std::vector<std::string>{"real", "scaled"}));
}

TEST_F(Routines, AFrameWaitResumesOnTheNextFrameAndFixedWaitsCountSteps) {
    seq.startRoutine(seq.frames(3));
    EXPECT_EQ(seq.trace.size(), 1u);
    frames(1);
    EXPECT_EQ(seq.trace.size(), 2u);
    frames(1);
    EXPECT_EQ(seq.trace.size(), 3u);
    seq.trace.clear();
    seq.startRoutine(seq.fixedSteps(5));
    // The two frames above put the clock at 0.033 s. Five more reach 0.117 s and pass the steps at
    // 0.04, 0.06, 0.08 and 0.10; the next frame reaches 0.133 s and passes 0.12.
    frames(5); // 0.083 s: four fixed steps
    EXPECT_TRUE(seq.trace.empty());
    frames(1); // the fifth
    EXPECT_EQ(seq.trace, (std::vector<std::string>{"fixed"}));
}

TEST_F(Routines, StoppingMidWaitAndWaitingOnAnotherRoutine) {
    auto slow = seq.startRoutine(seq.waitThenMark(2.0, "slow"));
    seq.startRoutine(seq.waiter(slow));
    seconds(1);
    slow.stop();
    frames(1);
    EXPECT_EQ(seq.trace, (std::vector<std::string>{"waited"}))
        << "a stopped routine has ended for its waiters";
    // The clock reaches 3 s, well past the 2 s at which the stopped routine would have left its
    // mark.
    seconds(2);
    EXPECT_EQ(seq.trace, (std::vector<std::string>{"waited"})) << "the stopped routine never resumes";
}

TEST_F(Routines, ARoutineAwaitingAnotherResumesWhenItEnds) {
    seq.startRoutine(seq.parent());
    seconds(0.5);
    EXPECT_EQ(seq.trace, (std::vector<std::string>{"parent begins"}));
    seconds(0.6);
    EXPECT_EQ(seq.trace, (std::vector<std::string>{"parent begins", "child done", "parent ends"}));
}

TEST_F(Routines, DeactivationStopsRoutinesButDisablingTheComponentDoesNot) {
    seq.startRoutine(seq.waitThenMark(1.0, "kept"));
    seq.setEnabled(false);
    seconds(1.1);
    EXPECT_EQ(seq.trace, (std::vector<std::string>{"kept"}));
    seq.startRoutine(seq.waitThenMark(1.0, "lost"));
    // Turning the object off and on again with no frame between still ends the routine for good.
    seq.gameObject().setActive(false);
    seq.gameObject().setActive(true);
    seconds(2);
    EXPECT_EQ(seq.trace, (std::vector<std::string>{"kept"}));
    EXPECT_EQ(world.scheduler().liveCount(), 0u);
}

TEST_F(Routines, DestroyingTheOwnerStopsItsRoutines) {
    seq.startRoutine(seq.frames(100));
    world.destroy(seq.gameObject());
    frames(2);
    EXPECT_EQ(world.scheduler().liveCount(), 0u);
}

// All three waits fall due in the same frame, so only the start order can separate them.
TEST_F(Routines, ResumeInStartOrder) {
    seq.startRoutine(seq.waitThenMark(0.5, "first"));
    seq.startRoutine(seq.waitThenMark(0.5, "second"));
    seq.startRoutine(seq.waitThenMark(0.5, "third"));
    seconds(1);
    EXPECT_EQ(seq.trace, (std::vector<std::string>{"first", "second", "third"}));
}

TEST_F(Routines, AnExceptionInARoutineLeavesTheStep) {
    // The routine passes its first wait without throwing, so the exception surfaces from the
    // world's step and not from startRoutine.
    seq.startRoutine(seq.thrower());
    EXPECT_THROW(frames(1), std::runtime_error);
    EXPECT_NO_THROW(frames(1)) << "the failed routine is gone";
}

// A routine belongs to the component whose startRoutine was called, and only that component's
// object can stop it by going inactive.
TEST_F(Routines, AnotherComponentCanStartARoutineOnItsOwner) {
    auto& other = add<Sequencer>(make("daysCountHolder"));
    other.startRoutine(other.waitThenMark(0.1, "on other"));
    seq.gameObject().setActive(false); // not the owner: nothing stops
    seconds(0.2);
    EXPECT_EQ(other.trace, (std::vector<std::string>{"on other"}));
}

} // namespace
} // namespace wendra
