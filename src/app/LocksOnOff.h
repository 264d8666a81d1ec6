#pragma once
// The extra exit-door lock toggle of the option panel. It follows "twoLocksOnOff" every frame, within
// what Extreme forces (see ForcedOption.h).
#include "platform/core/Component.h"
#include "platform/ui/Toggle.h"

namespace wendra {

class LocksOnOff : public Component {
    WENDRA_COMPONENT(LocksOnOff)
public:
    void describe(Fields& f) override;
    void start() override;
    void update(float dt) override;

    bool twoLocksOnOff = false; // carried by the scene, not read
    Ref<Toggle> m_Toggle;

    void ToggleValueChanged(bool on);
};

} // namespace wendra
