#pragma once
// The view from under bed 2, as bedEyes is under bed 1.
#include "player/bedEyes.h"

namespace wendra {

class bedEyes2 : public bedEyes {
    WENDRA_COMPONENT(bedEyes2)
public:
    bedEyes2() : bedEyes("BedCam2") {}
};

} // namespace wendra
