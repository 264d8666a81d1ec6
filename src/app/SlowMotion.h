#pragma once
// Slows a scene to 0.4 of normal speed from its start (trailer shots).
#include "platform/core/Component.h"

namespace wendra {

class SlowMotion : public Component {
    WENDRA_COMPONENT(SlowMotion)
public:
    void start() override;

    static constexpr float kTimeScale = 0.4f;
};

} // namespace wendra
