#pragma once
// The catch under a bed, played once where this object stands.
#include "platform/core/Assets.h"
#include "platform/core/Component.h"

namespace wendra {

class soundEffectsBeds : public Component {
    WENDRA_COMPONENT(soundEffectsBeds)
public:
    void describe(Fields& f) override;
    AudioClipRef PCaught;
    void playerCaught();
};

} // namespace wendra
