/*
 * Turns queued touch events into the list of touches the game reads, and looks up named axes.
 * feedTouch only queues; beginFrame ages the current list and then replays the queue in arrival
 * order, so the list readers see stays the same between two calls of beginFrame.
 */
#include "platform/input/Input.h"

#include <algorithm>

namespace wendra {

float Input::axis(const std::string& name) const {
    auto it = axes_.find(name);
    return it == axes_.end() ? 0.0f : it->second;
}

void Input::feedTouch(int fingerId, TouchPhase phase, Vec2 position, int tapCount) {
    Touch t;
    t.fingerId = fingerId;
    t.phase = phase;
    t.position = position;
    t.tapCount = tapCount;
    queued_.push_back(t);
}

void Input::beginFrame() {
    // Last frame's ended touches go; the rest rest until something moves them.
    std::erase_if(touches_, [](const Touch& t) {
        return t.phase == TouchPhase::Ended || t.phase == TouchPhase::Canceled;
    });
    for (Touch& t : touches_) {
        t.phase = TouchPhase::Stationary;
        t.deltaPosition = Vec2(0);
    }
    for (const Touch& q : queued_) {
        auto it = std::find_if(touches_.begin(), touches_.end(),
                               [&](const Touch& t) { return t.fingerId == q.fingerId; });
        // A finger not yet in the list enters with no movement, since there is no earlier position
        // to measure from.
        if (it == touches_.end()) {
            Touch t = q;
            t.deltaPosition = Vec2(0);
            touches_.push_back(t);
        } else {
            it->deltaPosition = q.position - it->position;
            it->position = q.position;
            it->phase = q.phase;
            it->tapCount = q.tapCount;
        }
    }
    queued_.clear();
}

} // namespace wendra
