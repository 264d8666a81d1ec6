#pragma once
// The teddy as a thing on the floor: the player walks through it rather than kicking it about,
// and if it ever drops through the floor into the catch volume it is put back at the reset point.
#include "platform/core/Component.h"

namespace wendra {

class teddyFalls : public Component {
    WENDRA_COMPONENT(teddyFalls)
public:
    void describe(Fields& f) override;
    void start() override;
    void onTriggerEnter(Collider& other) override;

    Ref<Transform> objectResetPos;
    Ref<GameObject> ParentObject; // the teddy; this volume is part of it
    Ref<Transform> player;

private:
    void letThrough(GameObject& playerObject);
};

} // namespace wendra
