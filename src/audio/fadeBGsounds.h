#pragma once
// A doorway between two ambiences: the player walking through fades the first out and the
// second in.
#include "audio/backgroundSound.h"
#include "platform/core/Component.h"

namespace wendra {

class fadeBGsounds : public Component {
    WENDRA_COMPONENT(fadeBGsounds)
public:
    void describe(Fields& f) override;
    void onTriggerEnter(Collider& other) override;

    Ref<backgroundSound> Sound1, Sound2;
};

} // namespace wendra
