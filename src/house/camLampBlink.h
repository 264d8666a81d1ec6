#pragma once
// The red lamp of the cell's camera: once the camera has seen the player it blinks and beeps
// every second, until the cell's alarm is spent and the lamp stays grey.
#include "platform/core/Assets.h"
#include "platform/core/Component.h"

#include <string>

namespace wendra {

class camLampBlink : public Component {
    WENDRA_COMPONENT(camLampBlink)
public:
    void describe(Fields& f) override;
    void update(float dt) override;

    bool startBlink = false; // a blink is due; each one asks for the next
    bool soundOff = false;   // the alarm is over: grey and silent from now on
    std::string red, grey;   // the lamp's textures lit and dark
    AudioClipRef pipljud;    // the beep

    Routine blinking();

private:
    void show(const std::string& texture);
};

} // namespace wendra
