#pragma once
// A silent noise object (the prison alarm's): shown, it falls, and landing on the floor or the
// gravel calls Wendra; it stops where it lies and is gone five seconds later.
#include "house/NoiseMaker.h"

namespace wendra {

class noiceObjectFalls : public NoiseMaker {
    WENDRA_COMPONENT(noiceObjectFalls)
public:
    void describe(Fields& f) override;
    void onTriggerEnter(Collider& other) override;
    Routine landed();
    static constexpr float kGoneSeconds = 5;
};

} // namespace wendra
