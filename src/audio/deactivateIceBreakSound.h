#pragma once
// The crack of the ice letting the player go, once on top of whatever its source plays.
#include "platform/core/Assets.h"
#include "platform/core/Component.h"

namespace wendra {

class deactivateIceBreakSound : public Component {
    WENDRA_COMPONENT(deactivateIceBreakSound)
public:
    void describe(Fields& f) override;
    AudioClipRef iceBreak;
    void playIceBreak();
};

} // namespace wendra
