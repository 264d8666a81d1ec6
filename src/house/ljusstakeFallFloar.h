#pragma once
// A candlestick: every landing calls Wendra as a fresh alarm; it freezes three seconds later.
#include "house/NoiseMaker.h"

namespace wendra {

class ljusstakeFallFloar : public NoiseMaker {
    WENDRA_COMPONENT(ljusstakeFallFloar)
public:
    void describe(Fields& f) override;
    void onTriggerEnter(Collider& other) override;
    Routine landed();
    static constexpr float kFreezeSeconds = 3;

    Ref<GameObject> ParentObject;
    AudioClipRef ObjectLjud;
};

} // namespace wendra
