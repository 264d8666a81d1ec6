#pragma once
// The second sinking hint, a little higher on the screen than TextInactivate; it behaves the
// same: sinks on its first showing for a few seconds, then hides at its starting height.
#include "platform/core/Component.h"

namespace wendra {

class TextInactive2 : public Component {
    WENDRA_COMPONENT(TextInactive2)
public:
    void describe(Fields& f) override;
    void start() override;
    void update(float dt) override;

    bool travelDown = false;
    float timer = kShown; // seconds left on screen

    static constexpr float kShown = 3;
    static constexpr float kHeight = 14.27f; // local height it starts from and returns to
    static constexpr float kSink = 0.001f;   // per frame, whatever the frame's length
};

} // namespace wendra
