/*
 * Runs coroutines for components. start takes over a routine's frame and runs it to its first
 * suspension; each wait then records a condition in the RoutineState, and resumeFixedStep or
 * resumeFrame continues the routine once that is met. finish destroys the frame and resumes the
 * routines that were waiting for it. Finished entries stay in live_ until a pass ends with no
 * routine running, because code further up the stack may be indexing the list.
 */
#include "platform/core/Routine.h"

#include "platform/core/Component.h"

#include <algorithm>

namespace wendra {

void RoutineHandle::stop() {
    if (state_ && !state_->done && state_->scheduler) state_->scheduler->stop(state_);
}

void RoutineHandle::await_suspend(Routine::Handle awaiting) {
    RoutineState* waiter = awaiting.promise().state;
    waiter->scheduler->waitFor(*waiter, state_);
}

bool Routine::Awaiter::await_suspend(Routine::Handle awaiting) {
    RoutineState* parent = awaiting.promise().state;
    // The child runs at once, under the parent's owner, so stopOwnedBy reaches both. If it ends
    // without suspending, returning false lets the parent carry on immediately.
    started = parent->scheduler->start(std::move(child), *parent->owner);
    if (started.done()) return false;
    parent->scheduler->waitFor(*parent, started.state());
    return true;
}

void WaitAwaiter::await_suspend(Routine::Handle h) {
    RoutineState* s = h.promise().state;
    s->scheduler->suspend(*s, kind, seconds);
}

Scheduler::~Scheduler() {
    stopAll();
}

RoutineHandle Scheduler::start(Routine routine, Component& owner) {
    auto s = std::make_shared<RoutineState>();
    s->handle = routine.release();
    if (!s->handle) {
        s->done = true;
        return RoutineHandle(s);
    }
    s->handle.promise().state = s.get();
    s->scheduler = this;
    s->owner = &owner;
    s->ownerLife = owner.lifeline();
    s->seq = nextSeq_++;
    live_.push_back(s);
    // The first stretch runs inside this call, so the returned handle may already be done, and an
    // error held by the promise is thrown from here.
    resume(s);
    return RoutineHandle(s);
}

void Scheduler::suspend(RoutineState& s, WaitKind kind, double seconds) {
    s.wait = kind;
    s.suspendedAtFrame = clock_.frame;
    s.suspendedAtFixed = clock_.fixedStep;
    // A wait of 0.5 begun at time 10 is due in the first frame whose time is at least 10.5.
    if (kind == WaitKind::Seconds) s.wakeAt = clock_.time + seconds;
    if (kind == WaitKind::RealSeconds) s.wakeAt = clock_.realTime + seconds;
}

void Scheduler::waitFor(RoutineState& s, const std::shared_ptr<RoutineState>& target) {
    s.wait = WaitKind::Routine;
    s.waitingFor = target;
}

void Scheduler::resume(const std::shared_ptr<RoutineState>& s) {
    if (s->done || s->running) return;
    s->running = true;
    // Cleared before resuming, because the routine sets its next wait while it runs.
    s->wait = WaitKind::None;
    ++depth_;
    s->handle.resume();
    --depth_;
    s->running = false;
    if (s->handle.done() || s->handle.promise().error || s->stopRequested) finish(s);
}

void Scheduler::finish(const std::shared_ptr<RoutineState>& s) {
    if (s->done) return;
    // Set before the frame is destroyed, so a destructor in it that calls stop finds nothing left
    // to do.
    s->done = true;
    std::exception_ptr error;
    if (s->handle) {
        // The promise lives inside the frame, so the error must be copied out before destroy.
        error = s->handle.promise().error;
        s->handle.destroy();
        s->handle = {};
    }
    s->waitingFor.reset();
    if (error) std::rethrow_exception(error);
    // A routine that ended, or was stopped, releases whoever waits for it (in start order),
    // unless they are being stopped themselves.
    for (std::size_t i = 0; i < live_.size(); ++i) {
        // Indexing and a shared copy are needed, as the resumed routine may start others and make
        // live_ reallocate.
        auto w = live_[i];
        if (w && !w->done && !w->stopRequested && w->wait == WaitKind::Routine && w->waitingFor == s) {
            w->waitingFor.reset();
            resume(w);
        }
    }
}

void Scheduler::stop(const std::shared_ptr<RoutineState>& s) {
    if (s->done) return;
    s->stopRequested = true;
    // A running routine's frame must not be destroyed under it; resume finishes it once it next
    // suspends.
    if (!s->running) finish(s);
}

void Scheduler::stopOwnedBy(const Component* owner) {
    stopIf([owner](const RoutineState& s) { return s.owner == owner; });
}

void Scheduler::stopAll() {
    // Unlike finish, this resumes no waiters, since they are being destroyed too.
    for (auto& s : live_) {
        if (s && !s->done && s->handle) {
            s->done = true;
            s->handle.destroy();
            s->handle = {};
        }
    }
    live_.clear();
}

std::size_t Scheduler::liveCount() const {
    return std::count_if(live_.begin(), live_.end(), [](const auto& s) { return s && !s->done; });
}

void Scheduler::resumeFixedStep() {
    // The count is fixed up front, so routines started during the pass wait for a later one.
    const std::size_t n = live_.size();
    for (std::size_t i = 0; i < n; ++i) {
        // Only a due routine pays for a shared copy (resuming may grow the list).
        RoutineState* s = live_[i].get();
        if (!s->done && !s->running && s->wait == WaitKind::FixedStep &&
            s->suspendedAtFixed < clock_.fixedStep) {
            auto keep = live_[i];
            resume(keep);
        }
    }
    compact();
}

void Scheduler::resumeFrame() {
    const std::size_t n = live_.size();
    for (std::size_t i = 0; i < n; ++i) {
        RoutineState* s = live_[i].get();
        // The frame check covers timed waits too, so even a wait of zero seconds lasts until a
        // later frame.
        if (s->done || s->running || s->suspendedAtFrame >= clock_.frame) continue;
        bool due = false;
        switch (s->wait) {
        case WaitKind::Frame:
            due = true;
            break;
        case WaitKind::Seconds:
            due = clock_.time >= s->wakeAt;
            break;
        case WaitKind::RealSeconds:
            due = clock_.realTime >= s->wakeAt;
            break;
        // Routines waiting for another routine are resumed by finish, and fixed-step waits by
        // resumeFixedStep.
        default:
            break;
        }
        if (due) {
            auto keep = live_[i];
            resume(keep);
        }
    }
    compact();
}

void Scheduler::compact() {
    if (depth_ > 0) return;
    std::erase_if(live_, [](const auto& s) { return s->done; });
}

} // namespace wendra
