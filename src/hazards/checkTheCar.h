#pragma once
// The old car in the garage, as far as it is mended: the parts fitted under the bonnet, the
// fuel, the key, and where it stands between rams of the garage's back wall.
#include "platform/core/Component.h"
#include "platform/core/GameObject.h"

namespace wendra {

class checkTheCar : public Component {
    WENDRA_COMPONENT(checkTheCar)
public:
    void describe(Fields& f) override;

    Ref<GameObject> wendra;
    bool batteryOK = false, topplockOK = false, sparkplugOK = false, fuelOK = false;
    bool playerHaveCarKey = false; // the player carries the car key
    float topplocksskruvar = 0;    // the engine head's bolts in; it starts at exactly 6
    Ref<GameObject> startButton, forwardButton, reverseButton;
    bool forwardOK = false; // standing at the back, it may drive forward
    bool reverseOK = false; // standing at the wall, it may back off
    bool engineOn = false;
    Ref<GameObject> engineStartSound, engineOnSound; // each sounds while shown
    Ref<GameObject> outOffCarButton;
    Ref<GameObject> canNotStartCarText, needCarKeyText;
    bool textTimerOnOff = false; // a hint of the car's is up and counting
    float textTimer = 0;         // s it has been up
    bool carMoving = false;      // a drive is under way

    // Starting the engine comes with the car's drive.
    void startCar();
};

} // namespace wendra
