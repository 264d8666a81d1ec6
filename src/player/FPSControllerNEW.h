#pragma once
// The player's body: walks by the movement stick at the speed of its band, jumps on a double
// tap, falls under gravity, turns by a second stick or by tilting the phone, tells the
// footsteps whether the player walks and on what floor, and kills the player who lands after a
// long armed fall. Other parts stop and release the player by writing the three speeds.
//
// An armed fall counts only the time spent at or below the height the flight began at: where the
// player last stood, or was put. A jump's rise and its way back down to where it left from are no
// fall, so a jump on flat ground never kills however long it hangs in the air, while a walk off
// an edge counts every step in the air as it always has.
#include "platform/bodies/CharacterMover.h"
#include "platform/core/Component.h"

#include <optional>

namespace wendra {

class Animation;
class EnemyAIWendra;
class Footsteps;
class Joystick;
class playerCaught;
class playerFallingSound;
class soundEffects;

class FPSControllerNEW : public Component {
    WENDRA_COMPONENT(FPSControllerNEW)
public:
    void describe(Fields& f) override;
    void start() override;
    void fixedUpdate(float dt) override;

    Ref<Joystick> moveTouchPad;
    Ref<Joystick> rotateTouchPad;  // optional: turning and the jump double tap; tilt turns without it
    Ref<Transform> cameraPivot;    // pitched by rotateTouchPad
    float forwardSpeed = 4;        // m/s, stick pushed forward
    float backwardSpeed = 1;       // m/s, stick pulled back
    float sidestepSpeed = 1;       // m/s, stick pushed sideways
    float jumpSpeed = 8;           // m/s up at the launch, against gravity added whole every step
    float inAirMultiplier = 0.25f; // share of the stick's pull while airborne
    Vec2 rotationSpeed{50, 25};    // degrees per second of turn (x) and pitch (y)
    float tiltPositiveYAxis = 0.6f, tiltNegativeYAxis = 0.4f, tiltXAxisMinimum = 0.1f;
    Ref<Transform> thisTransform;
    Ref<CharacterMover> character;
    Vec3 velocity{0}; // m/s: the jump's launch and the gravity gathered in the air
    bool canJump = true;
    Ref<Footsteps> footstepScriptHolder;
    Ref<Animation> headBobAnimHolder; // with the head-bob clips
    bool day2 = false, day3 = false;
    bool playerCrouch = false;
    bool PlayerIsGrounded = true;
    bool fallTimerStarted = false; // armed by a stratFallTimer volume
    float timeInAir = 0;           // s airborne below the flight's start since the last landing, while armed
    Ref<soundEffects> soundHolder;
    Ref<playerFallingSound> FallsoundHolder;
    Ref<EnemyAIWendra> wendra;
    Ref<playerCaught> Player;    // the capture, whose fall sequence ends a deadly fall
    Ref<GameObject> checkGround; // origin of the floor ray, at the feet

    // Longest time an armed fall may spend below where its flight began and be survived.
    static constexpr float kDeadlyAirTime = 0.5f;
    static constexpr float kFloorRayLength = 5;

    // The end of a day takes the player out of any fall that is armed.
    void disarmFall();

    // The capsule this body moves. The postures change it even while the player is hidden and
    // the controller has not started yet.
    CharacterMover& capsule();

    // How the stick's position scales the walk and how fast the head bobs, by band.
    struct Band {
        std::optional<float> speed;    // m/s; empty: the direction goes unscaled
        std::optional<float> bobSpeed; // empty: the head bob keeps its speed
    };
    Band band(Vec2 stick) const;

private:
    float fallFrom_ = 0; // height of the flight's start: the last grounded step, or where the body was put
    float leftAt_ = 0;   // height the body was left at by the last step

    void landed();
    void turn(float dt);
    void readFloor(Footsteps& steps);
};

} // namespace wendra
