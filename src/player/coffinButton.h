#pragma once
// The hide button of the hiding place in the coffin in the cellar.
#include "player/HideToggle.h"

namespace wendra {

class coffinButton : public HideToggle {
    WENDRA_COMPONENT(coffinButton)
public:
    coffinButton();
    static const HidingPlace kPlace;
};

} // namespace wendra
