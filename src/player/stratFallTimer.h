#pragma once
// The top of a drop that kills: the player passing through arms the fall, and the ambience
// changes from the house to the shaft.
#include "platform/core/Component.h"

namespace wendra {

class backgroundSound;
class FPSControllerNEW;

class stratFallTimer : public Component {
    WENDRA_COMPONENT(stratFallTimer)
public:
    void describe(Fields& f) override;
    void onTriggerEnter(Collider& other) override;

    Ref<FPSControllerNEW> player;
    Ref<backgroundSound> Sound1; // fades down
    Ref<backgroundSound> Sound2; // fades up
};

} // namespace wendra
