#pragma once
// Planks nailed loosely across a doorway, and the volume in front of it: the first time Wendra
// walks into it she knocks them off, they fall, and the player can take them as planks. The
// volume is spent then and removes itself.
#include "platform/core/Assets.h"
#include "platform/core/Component.h"
#include "platform/core/GameObject.h"

namespace wendra {

class stopWendra : public Component {
    WENDRA_COMPONENT(stopWendra)
public:
    void describe(Fields& f) override;
    void onTriggerEnter(Collider& other) override;

    // The planks, each with a body that holds it in place until it falls, under the names the
    // prison's alarm also looks for: "PlankaVind", "PlankaVind2", "PlankaVind3".
    Ref<GameObject> planka1, planka2, planka3;
    AudioClipRef taBortPlanka; // the planks torn off

    static constexpr const char* kPlankNames[3] = {"PlankaVind", "PlankaVind2", "PlankaVind3"};
    static constexpr const char* kLooseTag = "plankawalk"; // what the hand picks up as a plank
};

} // namespace wendra
