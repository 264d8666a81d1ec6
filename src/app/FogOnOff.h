#pragma once
// The darker (fog) toggle of the option panel. It follows "fogOnOff" every frame, within
// what Extreme forces (see ForcedOption.h).
#include "platform/core/Component.h"
#include "platform/ui/Toggle.h"

namespace wendra {

class FogOnOff : public Component {
    WENDRA_COMPONENT(FogOnOff)
public:
    void describe(Fields& f) override;
    void start() override;
    void update(float dt) override;

    bool fogOnOff = false; // carried by the scene, not read
    Ref<Toggle> m_Toggle;

    void ToggleValueChanged(bool on);
};

} // namespace wendra
