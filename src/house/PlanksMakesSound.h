#pragma once
// A loose plank: each drop on the floor calls Wendra and clatters; two seconds later the player
// can step through where it lies.
#include "house/NoiseMaker.h"

namespace wendra {

class PlanksMakesSound : public NoiseMaker {
    WENDRA_COMPONENT(PlanksMakesSound)
public:
    void describe(Fields& f) override;
    void onTriggerEnter(Collider& other) override;
    Routine landed();
    static constexpr float kSettleSeconds = 2;

    Ref<GameObject> ParentObject;
    AudioClipRef ObjectLjud;
    bool haveMakedSound = false; // it has sounded, and the player passes through it
};

} // namespace wendra
