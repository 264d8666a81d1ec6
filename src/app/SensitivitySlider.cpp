/*
 * Keeps one float in step between an immediate-mode slider and a shared holder. start() seeds it
 * from the store, onGUI() replaces it with what the slider returns, and update() copies it into
 * savedValue.
 */
#include "app/SensitivitySlider.h"

#include "game/SettingsKeys.h"
#include "platform/core/Registry.h"
#include "platform/core/World.h"
#include "platform/settings/SettingsStore.h"
#include "platform/ui/UiSystem.h"

namespace wendra {

WENDRA_REGISTER_COMPONENT(SensitivitySlider);

void SensitivitySlider::describe(Fields& f) {
    WENDRA_FIELDS(f, hSliderValue, style, style1, defaultRect, savedValue);
    // Found for itself when it starts.
    WENDRA_OPTIONAL_FIELDS(f, gui, scriptC);
}

void SensitivitySlider::start() {
    scriptC = savedValue;
    SettingsStore& store = world().settings();
    // A stored 0 is replaced by the default, in the store as well as on the slider.
    if (store.getInt(keys::slideData) == 0) {
        store.setInt(keys::slideData, game::kDefaultSensitivity);
        hSliderValue = float(game::kDefaultSensitivity);
    } else {
        hSliderValue = float(store.getInt(keys::slideData));
    }
}

void SensitivitySlider::update(float) {
    savedValue->sliderValue = hSliderValue;
}

void SensitivitySlider::onGUI(Gui& g) {
    // Half-screen units: on a 1920 by 1080 screen w is 960, so the slider starts at x 662.4, y
    // 540.
    const float w = float(world().ui().screenWidth / 2), h = float(world().ui().screenHeight / 2);
    hSliderValue = g.horizontalSlider({kX * w, h, kWidth * w, kHeight * h}, hSliderValue,
                                      game::kMinSensitivity, game::kMaxSensitivity);
}

} // namespace wendra
