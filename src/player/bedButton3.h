#pragma once
// The hide button of the hiding place under bed 3, in bedroom 3.
#include "player/HideToggle.h"

namespace wendra {

class bedButton3 : public HideToggle {
    WENDRA_COMPONENT(bedButton3)
public:
    bedButton3();
    static const HidingPlace kPlace;
};

} // namespace wendra
