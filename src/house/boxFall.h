#pragma once
// A box that thumps when it lands on the ground outside; Wendra does not hear it.
#include "platform/core/Assets.h"
#include "platform/core/Component.h"

namespace wendra {

class boxFall : public Component {
    WENDRA_COMPONENT(boxFall)
public:
    void describe(Fields& f) override;
    void onTriggerEnter(Collider& other) override;

    AudioClipRef boxLjud;
};

} // namespace wendra
