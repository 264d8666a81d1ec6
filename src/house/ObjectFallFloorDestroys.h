#pragma once
// A breakable ornament: its one fall calls Wendra, it freezes in pieces three seconds later and
// is gone ten seconds after that.
#include "house/NoiseMaker.h"

namespace wendra {

class ObjectFallFloorDestroys : public NoiseMaker {
    WENDRA_COMPONENT(ObjectFallFloorDestroys)
public:
    void describe(Fields& f) override;
    void onTriggerEnter(Collider& other) override;
    Routine landed();
    static constexpr float kFreezeSeconds = 3;
    static constexpr float kGoneSeconds = 10; // after it froze

    Ref<GameObject> ParentObject;
    AudioClipRef ObjectLjud;
    bool touchGround = false;
};

} // namespace wendra
