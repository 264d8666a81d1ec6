#pragma once
// The hide button of the hiding place under bed 2, in bedroom 2.
#include "player/HideToggle.h"

namespace wendra {

class bedButton2 : public HideToggle {
    WENDRA_COMPONENT(bedButton2)
public:
    bedButton2();
    static const HidingPlace kPlace;
};

} // namespace wendra
