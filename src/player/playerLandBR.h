#pragma once
// The thud at the bottom of a drop, played the first time the player lands there.
#include "platform/core/Component.h"

namespace wendra {

class soundEffects;

class playerLandBR : public Component {
    WENDRA_COMPONENT(playerLandBR)
public:
    void describe(Fields& f) override;
    void onTriggerEnter(Collider& other) override;

    Ref<soundEffects> soundHolder;
};

} // namespace wendra
