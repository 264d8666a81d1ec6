#pragma once
// The hide button of the hiding place in the coffin in the backyard.
#include "player/HideToggle.h"

namespace wendra {

class coffinButtonBackyard : public HideToggle {
    WENDRA_COMPONENT(coffinButtonBackyard)
public:
    coffinButtonBackyard();
    static const HidingPlace kPlace;
};

} // namespace wendra
