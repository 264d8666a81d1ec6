#pragma once
// The music toggle of the option panel: starts and stops the menu music and stores the choice
// ("musikOnOff" 0 is on).
#include "platform/audio/AudioSource.h"
#include "platform/core/Component.h"
#include "platform/ui/Toggle.h"

namespace wendra {

class ClickOnOffMusic : public Component {
    WENDRA_COMPONENT(ClickOnOffMusic)
public:
    void describe(Fields& f) override;
    void start() override;

    Ref<Toggle> m_Toggle;
    Ref<AudioSource> musicHolder; // the menu music

    void ToggleValueChanged(bool on);
};

} // namespace wendra
