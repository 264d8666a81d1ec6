#pragma once
// The sting under each day's title, through the source on its own object; asking again while it
// plays starts it over.
#include "platform/audio/AudioSource.h"
#include "platform/core/Component.h"

namespace wendra {

class SoundEffectsPlayerInBed : public Component {
    WENDRA_COMPONENT(SoundEffectsPlayerInBed)
public:
    void describe(Fields& f) override;
    AudioClipRef startText;
    void startTextSound();
};

} // namespace wendra
