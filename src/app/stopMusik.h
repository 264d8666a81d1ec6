#pragma once
// The menu music: plays from the start of its scene unless the player switched music off.
#include "platform/core/Component.h"

namespace wendra {

class stopMusik : public Component {
    WENDRA_COMPONENT(stopMusik)
public:
    void describe(Fields& f) override;
    void start() override;

    bool musicOnOff = false; // carried by the scene, not read

    void turnOn();
    void turnOff();
};

} // namespace wendra
