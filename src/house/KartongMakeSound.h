#pragma once
// A cardboard box: each drop on the floor calls Wendra and thuds; two seconds later the player
// can step through where it lies.
#include "house/NoiseMaker.h"

namespace wendra {

class KartongMakeSound : public NoiseMaker {
    WENDRA_COMPONENT(KartongMakeSound)
public:
    void describe(Fields& f) override;
    void start() override;
    void onTriggerEnter(Collider& other) override;
    Routine landed();
    static constexpr float kSettleSeconds = 2;

    Ref<GameObject> ParentObject;
    AudioClipRef ObjectLjud;
    Ref<Transform> objectResetPos; // where a lost box is put back
    bool haveMakedSound = false;
};

} // namespace wendra
