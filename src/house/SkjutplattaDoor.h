#pragma once
// The steel door's lock, a plate that a shot or a dart knocks back: the door then opens as an
// inner door does, and the lock is gone a moment later.
#include "platform/core/Assets.h"
#include "platform/core/Component.h"

namespace wendra {

class SkjutplattaDoor : public Component {
    WENDRA_COMPONENT(SkjutplattaDoor)
public:
    void describe(Fields& f) override;
    void update(float dt) override;
    void onTriggerEnter(Collider& other) override;

    bool doorUnlocked = false;      // the shotgun has hit the plate
    bool doorUnlockedArrow = false; // a dart has
    Ref<GameObject> steelDoor;
    Ref<GameObject> lockDel1, lockDel2; // the plate and its bolt
    AudioClipRef unlockLjud;

private:
    void unlock();
    Routine goAway();
};

} // namespace wendra
