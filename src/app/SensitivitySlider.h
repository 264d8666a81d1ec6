#pragma once
// The look-sensitivity slider of the in-game option menu, drawn in the immediate-mode pass. It
// hands its value to the sensitivity holder every frame; the store gets it when the menu closes.
#include "app/saveSensitivityData.h"
#include "platform/core/Component.h"
#include "platform/ui/ScreenTexture.h"

namespace wendra {

class SensitivitySlider : public Component {
    WENDRA_COMPONENT(SensitivitySlider)
public:
    SensitivitySlider() { receivesGUI_ = true; }
    void describe(Fields& f) override;
    void start() override;
    void update(float dt) override;
    void onGUI(Gui& gui) override;

    float hSliderValue = 150;
    std::string style;      // GUI style of the slider bar
    std::string style1;     // GUI style of the thumb
    Rect defaultRect;       // carried by the scene, not read
    Ref<ScreenTexture> gui; // carried by the scene, not read
    Ref<saveSensitivityData> scriptC;
    Ref<saveSensitivityData> savedValue;

    // The slider's place, as fractions of half the screen.
    static constexpr float kX = 0.69f, kWidth = 0.6073f, kHeight = 0.1024f;
};

} // namespace wendra
