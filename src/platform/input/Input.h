#pragma once
// Touches, device tilt and the look area, as the game reads them each frame. Backends (the
// desktop window, the sim's script) feed it; game code only reads.
#include "platform/core/Math.h"

#include <map>
#include <string>
#include <vector>

namespace wendra {

enum class TouchPhase { Began, Moved, Stationary, Ended, Canceled };

struct Touch {
    int fingerId = 0;
    Vec2 position{0}; // pixels, origin at the bottom left as engines report touches
    Vec2 deltaPosition{0};
    TouchPhase phase = TouchPhase::Began;
    int tapCount = 1;
};

class Input {
public:
    int touchCount() const { return int(touches_.size()); }
    const Touch& touch(int i) const { return touches_.at(std::size_t(i)); }
    const std::vector<Touch>& touches() const { return touches_; }
    Vec3 acceleration() const { return acceleration_; }
    // The look area's drag axes, "Horizontal" and "Vertical".
    float axis(const std::string& name) const;

    // ---- fed by backends ----
    // A touch event for the coming frame. Began and moved touches turn stationary on later
    // frames; ended and cancelled ones are gone after the frame that saw them.
    void feedTouch(int fingerId, TouchPhase phase, Vec2 position, int tapCount = 1);
    void setAcceleration(Vec3 a) { acceleration_ = a; }
    void setAxis(const std::string& name, float value) { axes_[name] = value; }
    // Called by the loop at the start of a frame: queued events become this frame's touches.
    void beginFrame();

    // The on-screen movement stick registers where it is so that drivers (the sim's "stick",
    // the keyboard) can place a finger on it.
    struct StickArea {
        bool present = false;
        Vec2 centre{0};   // pixels, bottom-left origin
        float radius = 0; // pixels of travel
    };
    StickArea stickArea;

private:
    std::vector<Touch> touches_;
    std::vector<Touch> queued_;
    Vec3 acceleration_{0, 0, -1};
    std::map<std::string, float> axes_;
};

} // namespace wendra
