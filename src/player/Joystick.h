#pragma once
// The movement stick under the left thumb. In stick mode a knob follows the finger within its
// travel and the stick reads how far it is pushed; in pad mode a rectangle reads how far the
// finger has dragged from where it came down. A second stick may serve for turning. Holding
// the stick keeps the head bob going; letting go stops it once. Two touches within the tap
// window make a double tap, which is how the player jumps.
#include "platform/core/Component.h"
#include "platform/ui/ScreenTexture.h"

#include <vector>

namespace wendra {

class Footsteps;

class Joystick : public Component {
    WENDRA_COMPONENT(Joystick)
public:
    void describe(Fields& f) override;
    void start() override;
    void update(float dt) override;
    void onDisable() override;

    // Every stick of the scene, found once; a stick that has gone since makes the search run again.
    static std::vector<Ref<Joystick>> joysticks;
    static bool enumeratedJoysticks;
    static constexpr float tapTimeDelta = 0.3f; // s: the double-tap window

    bool touchPad = false; // pad mode instead of stick mode
    Rect touchZone;        // pad mode: the pad's active rectangle, pixels
    Vec2 deadZone{0};      // per axis, in output units
    bool normalize = false;
    Vec2 position{0}; // output, each axis -1..1
    int tapCount = 0;
    int lastFingerId = -1;
    float tapTimeWindow = 0; // s left
    Vec2 fingerDownPos{0};
    float fingerDownTime = 0;
    Ref<ScreenTexture> gui; // the knob or the pad picture; the stick's own when the scene gives none
    Rect defaultRect;       // the knob at rest
    Rect guiBoundary;       // the knob's allowed travel: x, y the minimum corner
    Vec2 guiTouchOffset{0};
    Vec2 guiCenter{0};
    bool havestopped = false;
    Ref<ScreenTexture> joystickRing;
    Ref<Footsteps> footstepScriptHolder; // the main camera's, found when the stick starts

    bool IsFingerDown() const { return lastFingerId != -1; }
    void ResetJoystick();
    void LatchedFinger(int fingerId);

    static constexpr float kPadAlphaDown = 0.15f, kPadAlphaUp = 0.025f;

private:
    bool hits(Vec2 screenPoint) const;
    void walkFootsteps();
    void findSticks();
    void releaseQuietly();
};

} // namespace wendra
