#pragma once
// The brightness slider of the options panel and of the pause menu, drawn in the immediate-mode
// pass over its object's rectangle. Moving it brightens or darkens the picture at once (a tone
// curve over it, not more light in the house) and keeps the choice in the store. Until the player
// first moves one, the store holds no brightness and the picture keeps the one it has: the
// default, or what a desktop's options file asked for.
#include "platform/core/Component.h"

namespace wendra {

class World;

class BrightnessSlider : public Component {
    WENDRA_COMPONENT(BrightnessSlider)
public:
    BrightnessSlider() { receivesGUI_ = true; }
    void describe(Fields& f) override;
    void start() override;
    void onGUI(Gui& gui) override;

    float value = 0; // where the thumb is, in the store's steps (-10 to 10)

    // Puts the stored brightness on the picture, where the player has chosen one.
    static void applyStored(World& world);
};

} // namespace wendra
