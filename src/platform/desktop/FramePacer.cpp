#include "platform/desktop/FramePacer.h"

#include <algorithm>

namespace wendra {

FramePacer::FramePacer(Clock clock, Sleep sleep) : clock_(std::move(clock)), sleep_(std::move(sleep)) {
    last_ = frameStart_ = clock_();
}

void FramePacer::setFocused(bool focused) {
    if (focused && !focused_) resumed_ = true;
    focused_ = focused;
}

double FramePacer::beginFrame() {
    double now = clock_();
    frameStart_ = now;
    double dt = std::max(now - last_, 0.0);
    last_ = now;
    if (resumed_) {
        resumed_ = false;
        return 1.0 / (cap_ > 0 ? cap_ : 60);
    }
    return dt;
}

void FramePacer::endFrame() {
    // A paused game still answers the window, at a gentle rate.
    int cap = paused() ? 20 : cap_;
    if (cap <= 0) return;
    double target = frameStart_ + 1.0 / cap;
    double now = clock_();
    // Sleep most of the way and spin the rest: sleeps overshoot, spins do not. Sleeps here wake
    // about 0.1 ms late; a longer spin only takes a core from the rasteriser's threads, which are
    // still drawing the frame just handed over.
    if (target - now > 0.0005) sleep_(target - now - 0.0003);
    while (clock_() < target) {
    }
}

} // namespace wendra
