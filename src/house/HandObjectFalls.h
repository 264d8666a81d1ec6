#pragma once
// Something the player carries and drops: every drop on the floor calls Wendra; if it ever falls
// through the floor into the catch volume below, it is put back at the reset point.
#include "house/NoiseMaker.h"

namespace wendra {

class HandObjectFalls : public NoiseMaker {
    WENDRA_COMPONENT(HandObjectFalls)
public:
    void describe(Fields& f) override;
    void start() override;
    void onTriggerEnter(Collider& other) override;

    Ref<GameObject> ParentObject;
    AudioClipRef ObjectLjud;
    Ref<Transform> objectResetPos;
};

} // namespace wendra
