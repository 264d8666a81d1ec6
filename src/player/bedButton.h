#pragma once
// The hide button of the hiding place under bed 1, in bedroom 1.
#include "player/HideToggle.h"

namespace wendra {

class bedButton : public HideToggle {
    WENDRA_COMPONENT(bedButton)
public:
    bedButton();
    static const HidingPlace kPlace;
};

} // namespace wendra
