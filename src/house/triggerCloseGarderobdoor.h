#pragma once
// The big wardrobe with two wings: stepping inside pulls both wings shut behind the player, who
// stands hidden and slowed among the coats until one of the wings is opened again.
#include "platform/core/Assets.h"
#include "platform/core/Component.h"

namespace wendra {

class FPSControllerNEW;

class triggerCloseGarderobdoor : public Component {
    WENDRA_COMPONENT(triggerCloseGarderobdoor)
public:
    void describe(Fields& f) override;
    void onTriggerEnter(Collider& other) override;

    Ref<GameObject> doorV, doorH; // the left and the right wing
    bool playerInLocker = false;
    Ref<GameObject> doorButton;
    Ref<GameObject> nos; // the second pursuer, told the player hides once it is in the house
    Ref<FPSControllerNEW> player;
    AudioClipRef gardeDoorsClose;

    static constexpr float kHiddenSpeed = 1.0f; // m/s among the coats
};

} // namespace wendra
