#pragma once
// A thing that only sounds when it lands on the floor; Wendra does not hear it.
#include "platform/core/Assets.h"
#include "platform/core/Component.h"

namespace wendra {

class onlySound : public Component {
    WENDRA_COMPONENT(onlySound)
public:
    void describe(Fields& f) override;
    void onTriggerEnter(Collider& other) override;

    AudioClipRef ObjectLjud;
};

} // namespace wendra
