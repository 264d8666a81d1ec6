#pragma once
// Frozen by a freeze trap: the player cannot move for ten seconds while frost covers the
// screen, the controls go away, and Wendra, unless she is out of action herself, sees the
// player from far off and comes. The ice breaks when the time is up.
#include "platform/core/Component.h"
#include "platform/ui/Image.h"

namespace wendra {

class deactivateIceBreakSound;
class EnemyAIWendra;
class EnemyEye;
class FPSControllerNEW;
class Footsteps;

class PlayerFreeze : public Component {
    WENDRA_COMPONENT(PlayerFreeze)
public:
    void describe(Fields& f) override;
    void start() override;
    void update(float dt) override;

    Ref<Image> FreezeScreen; // the frost over the whole screen
    Ref<GameObject> FreezeScreenTexture;
    bool freezeON = false;  // the frost is coming
    bool freezeOFF = false; // the frost is going
    Ref<EnemyAIWendra> Wendra;
    Ref<Footsteps> footstepScriptHolder;
    Ref<FPSControllerNEW> player; // and the CharacterMover beside it
    Ref<GameObject> playerHead;
    Ref<EnemyEye> WendraEye;
    Ref<GameObject> crawlButtonParent, joystick, allBedButtons;
    Ref<GameObject> doorRay, pickUpRay;
    Ref<deactivateIceBreakSound> iceBreakSoundHolder;
    bool playerStuckTimer = false;     // the freeze counts down
    float timerCount = kFreezeSeconds; // s of freeze left

    void playerFreezeStuck();
    void playerFreezeFree();

    static constexpr float kFreezeSeconds = 10;
    static constexpr float kFrostIn = 4, kFrostOut = 2; // s of the overlay's fades
    static constexpr float kFrozenSightRange = 200;     // how far Wendra sees a frozen player

private:
    void restoreSpeeds();
    bool fadingIn_ = false, fadingOut_ = false;
};

} // namespace wendra
