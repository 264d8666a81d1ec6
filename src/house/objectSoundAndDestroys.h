#pragma once
// Something that breaks for good: each drop calls Wendra and sounds, the player passes through
// the pieces two seconds later, and ten seconds after its marker they are gone.
#include "house/NoiseMaker.h"

namespace wendra {

class objectSoundAndDestroys : public NoiseMaker {
    WENDRA_COMPONENT(objectSoundAndDestroys)
public:
    void describe(Fields& f) override;
    void onTriggerEnter(Collider& other) override;
    Routine landed();
    static constexpr float kSettleSeconds = 2;
    static constexpr float kGoneSeconds = 10; // after the marker

    Ref<GameObject> ParentObject;
    AudioClipRef ObjectLjud;
    bool haveMakedSound = false;
};

} // namespace wendra
