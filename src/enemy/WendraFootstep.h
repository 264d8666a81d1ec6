#pragma once
// Wendra's steps, on the holder of her clips: her walk calls step() as each foot comes down,
// and the floor under her (her brain's ray down tells gravel from the rest) picks the sound.
#include "platform/core/Assets.h"
#include "platform/core/Component.h"

#include <vector>

namespace wendra {

class WendraFootstep : public Component {
    WENDRA_COMPONENT(WendraFootstep)
public:
    void describe(Fields& f) override;

    std::vector<AudioClipRef> footstepWendra;     // on the house's floors
    std::vector<AudioClipRef> footstepGrusWendra; // on gravel
    bool walkGrus = false;                        // she walks on gravel

    void step();
};

} // namespace wendra
