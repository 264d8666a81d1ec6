#pragma once
// The apparition's voice and blade, through the source on its own object: each sound
// replaces the one before and restarts it.
#include "platform/audio/AudioSource.h"
#include "platform/core/Component.h"

namespace wendra {

class soundEffects2 : public Component {
    WENDRA_COMPONENT(soundEffects2)
public:
    void describe(Fields& f) override;
    void start() override;

    AudioClipRef sword, pain, die;

    void swordSwing() { playOwn(sword); }
    void vorsanthePain() { playOwn(pain); }
    void vorsantheDie() { playOwn(die); }

private:
    void playOwn(const AudioClipRef& clip);
    Ref<AudioSource> source_;
};

} // namespace wendra
