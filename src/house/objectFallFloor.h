#pragma once
// An ornament that falls once: the first time it lands on the floor it calls Wendra and sounds,
// and five seconds later it lies frozen where it fell, waiting for the clean-up.
#include "house/NoiseMaker.h"

namespace wendra {

class objectFallFloor : public NoiseMaker {
    WENDRA_COMPONENT(objectFallFloor)
public:
    void describe(Fields& f) override;
    void onTriggerEnter(Collider& other) override;
    Routine landed();
    static constexpr float kFreezeSeconds = 5;

    Ref<GameObject> ParentObject; // the ornament; this volume is part of it
    AudioClipRef ObjectLjud;
    bool touchGround = false; // it has landed once and is done
};

} // namespace wendra
