#pragma once
// Holds the look sensitivity for the look control and the in-game slider, and survives scene
// loads. One holder is enough for a run: a scene that brings another while an earlier one is
// kept drops its own, and its references already point at the earlier one.
#include "platform/core/Component.h"

namespace wendra {

class saveSensitivityData : public Component {
    WENDRA_COMPONENT(saveSensitivityData)
public:
    void describe(Fields& f) override;
    void start() override;

    float sliderValue = 150; // look sensitivity
};

} // namespace wendra
