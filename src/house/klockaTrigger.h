#pragma once
// The spot before the clock: a player stepping there sets it striking, and Wendra comes to the
// sound without losing any of the search time she has already spent.
#include "house/NoiseMaker.h"

namespace wendra {

class klockaRinger;

class klockaTrigger : public NoiseMaker {
    WENDRA_COMPONENT(klockaTrigger)
public:
    void describe(Fields& f) override;
    void onTriggerEnter(Collider& other) override;

    Ref<klockaRinger> ljudHolder; // the clock
};

} // namespace wendra
