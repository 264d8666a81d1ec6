#pragma once
// The nightmare toggle of the option panel and its warning text; it follows the stored value
// every frame, so a change made elsewhere shows at once.
#include "platform/core/Component.h"
#include "platform/ui/Toggle.h"

namespace wendra {

class nightmareOnOff : public Component {
    WENDRA_COMPONENT(nightmareOnOff)
public:
    void describe(Fields& f) override;
    void start() override;
    void update(float dt) override;

    bool NightmareOnOff = false; // set when the player switches nightmare mode on
    Ref<GameObject> extraScaryText;
    Ref<Toggle> m_Toggle;

    void ToggleValueChanged(bool on);
};

} // namespace wendra
