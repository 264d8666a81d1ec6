#pragma once
// The clock on the wall: asked to, it strikes once and its pendulum swings.
#include "platform/core/Assets.h"
#include "platform/core/Component.h"

namespace wendra {

class klockaRinger : public Component {
    WENDRA_COMPONENT(klockaRinger)
public:
    void describe(Fields& f) override;
    void update(float dt) override;

    bool startKlock = false; // a strike is due
    AudioClipRef klockljud;

    static constexpr const char* kSwing = "Klocka";
};

} // namespace wendra
