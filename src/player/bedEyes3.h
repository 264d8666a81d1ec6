#pragma once
// The view from under bed 3, as bedEyes is under bed 1.
#include "player/bedEyes.h"

namespace wendra {

class bedEyes3 : public bedEyes {
    WENDRA_COMPONENT(bedEyes3)
public:
    bedEyes3() : bedEyes("BedCam3") {}
};

} // namespace wendra
