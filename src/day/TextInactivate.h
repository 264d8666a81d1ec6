#pragma once
// A hint that sinks slowly on its first showing and then hides itself, ready at its starting
// height for the next time something shows it. Only the first showing sinks: the countdown is
// armed when the component starts, which happens once.
#include "platform/core/Component.h"

namespace wendra {

class TextInactivate : public Component {
    WENDRA_COMPONENT(TextInactivate)
public:
    void describe(Fields& f) override;
    void start() override;
    void update(float dt) override;

    bool travelDown = false;
    float timer = kShown; // seconds left on screen

    static constexpr float kShown = 3;
    static constexpr float kHeight = 14.15f; // local height it starts from and returns to
    static constexpr float kSink = 0.001f;   // per frame, whatever the frame's length
};

} // namespace wendra
