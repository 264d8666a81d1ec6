#pragma once
// The desktop's clock: how much real time each frame hands the engine's loop (which takes fixed
// steps from it, with its own catch-up cap), the frame cap, and holding still while the window
// is not in front. Time that passed unfocused is never stepped: the game resumes where it was
// rather than racing through the seconds it was away.
#include <functional>

namespace wendra {

class FramePacer {
public:
    using Clock = std::function<double()>;     // seconds, rising
    using Sleep = std::function<void(double)>; // seconds

    FramePacer(Clock clock, Sleep sleep);

    void setCap(int framesPerSecond) { cap_ = framesPerSecond > 0 ? framesPerSecond : 0; }
    int cap() const { return cap_; }
    // Pausing on focus loss is an option; unset, the game runs behind other windows.
    void setPauseWhenUnfocused(bool on) { pauseWhenUnfocused_ = on; }

    void setFocused(bool focused);
    // The game holds: nothing should step the world.
    bool paused() const { return !focused_ && pauseWhenUnfocused_; }

    // At the start of a frame: the real seconds since the last one, as the world should step.
    double beginFrame();
    // After the frame is shown: waits out the rest of it when there is a cap.
    void endFrame();

private:
    Clock clock_;
    Sleep sleep_;
    int cap_ = 0;
    bool pauseWhenUnfocused_ = true;
    bool focused_ = true;
    bool resumed_ = true; // the first frame, and the first after a pause, step one nominal frame
    double last_ = 0, frameStart_ = 0;
};

} // namespace wendra
