#pragma once
// Timed routines: C++20 coroutines owned by a component, read top to bottom like the steps
// of a sequence:
//
//     Routine fadeOut() {
//         co_await waitSeconds(1.5f);     // scaled game time
//         co_await nextFrame();
//         co_await showTitle();           // another routine of this component, to its end
//     }
//
// Started, a routine runs at once up to its first wait. Routines resume in the order they
// were started; they stop when their owner's object is deactivated or destroyed. An exception
// thrown inside one leaves the loop's step, so a test fails instead of the fault vanishing.
#include <coroutine>
#include <cstdint>
#include <exception>
#include <memory>
#include <vector>

namespace wendra {

class Component;
class Scheduler;
struct RoutineState;

class Routine {
public:
    struct promise_type {
        RoutineState* state = nullptr;
        std::exception_ptr error;
        Routine get_return_object() {
            return Routine(std::coroutine_handle<promise_type>::from_promise(*this));
        }
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() { error = std::current_exception(); }
    };
    using Handle = std::coroutine_handle<promise_type>;

    Routine(Routine&& o) noexcept : handle_(o.handle_) { o.handle_ = {}; }
    Routine& operator=(Routine&&) = delete;
    Routine(const Routine&) = delete;
    ~Routine() {
        if (handle_) handle_.destroy();
    }
    Handle release() {
        Handle h = handle_;
        handle_ = {};
        return h;
    }

    // Awaiting a routine starts it on the awaiting routine's owner and waits for its end.
    struct Awaiter;
    Awaiter operator co_await() &&;

private:
    explicit Routine(Handle h) : handle_(h) {}
    Handle handle_;
};

enum class WaitKind { None, Seconds, RealSeconds, Frame, FixedStep, Routine };

struct RoutineState {
    Routine::Handle handle;
    Scheduler* scheduler = nullptr;
    Component* owner = nullptr;
    std::shared_ptr<void> ownerLife; // keeps the owner's lifeline alive for the alive check
    std::uint64_t seq = 0;
    WaitKind wait = WaitKind::None;
    double wakeAt = 0;
    std::uint64_t suspendedAtFrame = 0;
    std::uint64_t suspendedAtFixed = 0;
    std::shared_ptr<RoutineState> waitingFor;
    bool running = false;
    bool done = false;
    bool stopRequested = false;
};

// A started routine, to wait on, to stop, or to ask whether it has ended.
class RoutineHandle {
public:
    RoutineHandle() = default;
    explicit RoutineHandle(std::shared_ptr<RoutineState> s) : state_(std::move(s)) {}
    bool valid() const { return state_ != nullptr; }
    bool done() const { return !state_ || state_->done; }
    void stop(); // stopping a finished routine does nothing

    bool await_ready() const noexcept { return done(); }
    void await_suspend(Routine::Handle awaiting);
    void await_resume() const noexcept {}

    const std::shared_ptr<RoutineState>& state() const { return state_; }

private:
    std::shared_ptr<RoutineState> state_;
};

struct Routine::Awaiter {
    Routine child;
    RoutineHandle started;
    bool await_ready() const noexcept { return false; }
    bool await_suspend(Routine::Handle awaiting);
    void await_resume() const noexcept {}
};
inline Routine::Awaiter Routine::operator co_await() && {
    return Awaiter{std::move(*this), {}};
}

struct WaitAwaiter {
    WaitKind kind;
    double seconds = 0;
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle h);
    void await_resume() const noexcept {}
};

// Seconds of scaled game time: a time scale of 0 holds the routine.
inline WaitAwaiter waitSeconds(double seconds) {
    return {WaitKind::Seconds, seconds};
}
// Seconds of real time, which runs whatever the time scale.
inline WaitAwaiter waitRealSeconds(double seconds) {
    return {WaitKind::RealSeconds, seconds};
}
inline WaitAwaiter nextFrame() {
    return {WaitKind::Frame, 0};
}
inline WaitAwaiter nextFixedStep() {
    return {WaitKind::FixedStep, 0};
}

class Scheduler {
public:
    struct Clock {
        double time = 0; // scaled game time (the fixed-step time inside a fixed step)
        double realTime = 0;
        std::uint64_t frame = 0;
        std::uint64_t fixedStep = 0;
    };

    explicit Scheduler(const Clock& clock) : clock_(clock) {}
    ~Scheduler();

    RoutineHandle start(Routine routine, Component& owner);
    void resumeFixedStep();
    void resumeFrame();
    void stopOwnedBy(const Component* owner);
    template <class Pred> void stopIf(Pred pred) {
        for (std::size_t i = 0; i < live_.size(); ++i) {
            auto s = live_[i];
            if (s && !s->done && pred(*s)) stop(s);
        }
    }
    void stop(const std::shared_ptr<RoutineState>& s);
    void stopAll();
    std::size_t liveCount() const;
    const Clock& clock() const { return clock_; }

    // Used by the awaiters.
    void suspend(RoutineState& s, WaitKind kind, double seconds);
    void waitFor(RoutineState& s, const std::shared_ptr<RoutineState>& target);

private:
    void resume(const std::shared_ptr<RoutineState>& s);
    void finish(const std::shared_ptr<RoutineState>& s);
    void compact();

    const Clock& clock_;
    std::vector<std::shared_ptr<RoutineState>> live_; // start order
    std::uint64_t nextSeq_ = 1;
    int depth_ = 0;
};

} // namespace wendra
