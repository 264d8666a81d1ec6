#pragma once
// SaveSensitivityData: an older holder of the look sensitivity that only keeps its object
// alive across scene loads. Its files are not named after the class because
// saveSensitivityData (the holder the options use) differs from it only in case.
#include "platform/core/Component.h"

namespace wendra {

class SaveSensitivityData : public Component {
    WENDRA_COMPONENT(SaveSensitivityData)
public:
    void describe(Fields& f) override { WENDRA_FIELDS(f, sliderValue); }
    void awake() override;
    float sliderValue = 0; // kept for scenes that set it; nothing reads it
};

} // namespace wendra
