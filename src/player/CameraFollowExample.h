#pragma once
// Look by dragging the right thumb over the look area: the body turns about the vertical and
// the head pitches, both at the look sensitivity of the options. The head pitches only while
// the player's controls are up.
#include "app/saveSensitivityData.h"
#include "platform/core/Component.h"

namespace wendra {

class CameraFollowExample : public Component {
    WENDRA_COMPONENT(CameraFollowExample)
public:
    void describe(Fields& f) override;
    void start() override;
    void update(float dt) override;

    // The look area: an on-screen control whose drag the input reports as the axes
    // "Horizontal" and "Vertical". Looking works while it is shown.
    Ref<GameObject> RotateJoystick;
    float PitchSpeed = 0;
    float YawSpeed = 0;
    Ref<Transform> player;     // turns about the vertical
    Ref<Transform> playerHead; // pitches
    float rotationx = 0;       // degrees of pitch, within -kPitchLimit..kPitchLimit
    Ref<Transform> _transformCache, _parentTransformCache;
    Ref<GameObject> playerActive; // the head pitches only while this is shown
    Ref<saveSensitivityData> senseHolder;
    Ref<saveSensitivityData> SensData; // the holder last read

    static constexpr float kPitchLimit = 80;   // degrees up or down
    static constexpr float kRateFactor = 5;    // degrees per second per unit of sensitivity and axis
    static constexpr float kPitchShare = 0.5f; // pitch is half as quick as the turn

private:
    void readSensitivity();
};

} // namespace wendra
