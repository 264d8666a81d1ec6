#pragma once
// The cross-fade of fadeBGsounds, which also arms the landing sound's trigger beyond it.
#include "audio/backgroundSound.h"
#include "platform/core/Component.h"

namespace wendra {

class fadeBGsoundsBR : public Component {
    WENDRA_COMPONENT(fadeBGsoundsBR)
public:
    void describe(Fields& f) override;
    void onTriggerEnter(Collider& other) override;

    Ref<backgroundSound> Sound1, Sound2;
    Ref<GameObject> landSoundTrigger;
};

} // namespace wendra
