#pragma once
// The menu's sound holder. A menu reached from a paused or muted game starts at normal speed
// and full volume.
#include "platform/core/Assets.h"
#include "platform/core/Component.h"

namespace wendra {

class soundEffectsMenu : public Component {
    WENDRA_COMPONENT(soundEffectsMenu)
public:
    void describe(Fields& f) override;
    void start() override;

    AudioClipRef knappLjud; // a button click, on this object's audio source

    void buttonClick();
};

} // namespace wendra
