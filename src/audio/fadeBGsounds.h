#pragma once
// A doorway between two ambiences: the player walking through fades the first out and the
// second in.
#include "platform/core/Component.h"

namespace wendra {

class fadeBGsounds : public Component {
    WENDRA_COMPONENT(fadeBGsounds)
public:
    void describe(Fields& f) override;
    void onTriggerEnter(Collider& other) override;

    Ref<GameObject> Sound1, Sound2; // objects carrying backgroundSound
};

} // namespace wendra
