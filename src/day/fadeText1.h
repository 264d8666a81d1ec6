#pragma once
// An older screen text that stays up a moment and then fades away, stepped as the day titles
// are (see day/AlphaFade.h) at a speed of its own.
#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/ui/ScreenTexture.h"

namespace wendra {

class fadeText1 : public Component {
    WENDRA_COMPONENT(fadeText1)
public:
    void describe(Fields& f) override;
    void start() override;

    Ref<ScreenTexture> text;
    float fadeTextSpeed = 1; // fades per second

    static constexpr double kHeld = 2; // seconds before it fades

    Routine fadeAway();
};

} // namespace wendra
