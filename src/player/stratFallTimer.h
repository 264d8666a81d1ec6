#pragma once
// The top of a drop that kills: the player passing through arms the fall, and the ambience
// changes from the house to the shaft.
#include "platform/core/Component.h"

namespace wendra {

class stratFallTimer : public Component {
    WENDRA_COMPONENT(stratFallTimer)
public:
    void describe(Fields& f) override;
    void onTriggerEnter(Collider& other) override;

    Ref<GameObject> player; // carries FPSControllerNEW
    Ref<GameObject> Sound1; // backgroundSound that fades down
    Ref<GameObject> Sound2; // backgroundSound that fades up
};

} // namespace wendra
