#pragma once
// An ornament that calls Wendra on every landing, its sound after the marker; it settles like
// the ornament that falls once.
#include "house/NoiseMaker.h"

namespace wendra {

class ObjectFallFloorMultiple : public NoiseMaker {
    WENDRA_COMPONENT(ObjectFallFloorMultiple)
public:
    void describe(Fields& f) override;
    void onTriggerEnter(Collider& other) override;
    Routine landed();
    static constexpr float kFreezeSeconds = 5;

    Ref<GameObject> ParentObject;
    AudioClipRef ObjectLjud;
};

} // namespace wendra
