#pragma once
// Out of the house through the window and back in: the player vanishes while a cut-scene camera
// swings through the opening window, the ambience changes from inside to outside, and the
// player comes back standing on the other side.
#include "platform/core/Component.h"

namespace wendra {

class Animation;
class backgroundSound;
class EnemyAIWendra;

class PlayerWindowController : public Component {
    WENDRA_COMPONENT(PlayerWindowController)
public:
    void describe(Fields& f) override;

    Ref<GameObject> player;
    Ref<EnemyAIWendra> wendra;
    Ref<Animation> window;
    Ref<Animation> camIndoor, camOutdoor; // on the cut-scene cameras, shown for their flight
    Ref<Transform> PlayerOutPos, PlayerInPos;
    Ref<GameObject> crouchButton;
    Ref<GameObject> holeCollider; // blocks the opening during the jump
    // Beds named for the way they fade on the way out: SoundOut, the house's, goes down as the
    // player jumps out; SoundIn, the garden's, comes up (and back on the way in).
    Ref<backgroundSound> SoundOut, SoundIn;

    void jumpOut();
    void jumpIn();

    static constexpr float kOutSeconds = 2.1f; // the camera's way out
    static constexpr float kInSeconds = 1.75f; // the camera's way in

private:
    // One way through the window: the camera that flies it, the ambience that goes and the one
    // that comes, where the player lands facing which way, and how long it takes.
    struct Way {
        Ref<Animation>* camera;
        const char* cameraClip;
        Ref<backgroundSound>* fadeDown;
        Ref<backgroundSound>* fadeUp;
        Ref<Transform>* landing;
        float yaw; // degrees
        float seconds;
    };
    void jump(const Way& way);
    Routine land(Way way);
};

} // namespace wendra
