#include "player/FPSControllerNEW.h"

#include "audio/soundEffects.h"
#include "day/playerCaught.h"
#include "enemy/EnemyAIWendra.h"
#include "platform/animation/Animation.h"
#include "platform/bodies/Physics.h"
#include "platform/core/GameObject.h"
#include "platform/core/Registry.h"
#include "platform/core/World.h"
#include "platform/input/Input.h"
#include "player/Footsteps.h"
#include "player/Joystick.h"
#include "player/playerFallingSound.h"

#include <cmath>

namespace wendra {

WENDRA_REGISTER_COMPONENT(FPSControllerNEW);

namespace {
// Fixed steps of 0.02 s summed in floats overshoot: 25 of them make 0.50000006. Half a second
// of steps is still half a second, so the deadly limit allows for far less than one step.
constexpr float kAirTimeSlack = 1e-4f;
// Head-bob playback speed while crouched, in place of the forward and sideways bands' own speeds;
// pulling back bobs at 0.6 in either posture.
constexpr float kCrouchedBob = 0.6f;
} // namespace

void FPSControllerNEW::describe(Fields& f) {
    WENDRA_FIELDS(f, moveTouchPad, cameraPivot, forwardSpeed, backwardSpeed, sidestepSpeed, jumpSpeed,
                  inAirMultiplier, rotationSpeed, tiltPositiveYAxis, tiltNegativeYAxis, tiltXAxisMinimum,
                  velocity, canJump, footstepScriptHolder);
    // No jump pad of its own in the house (the move stick doubles as it); the other two it finds on
    // its own object when it starts.
    WENDRA_OPTIONAL_FIELDS(f, rotateTouchPad, thisTransform, character);
    // A body on its own, as the player's tests build it, has no capture to play its death.
    WENDRA_OPTIONAL_FIELDS(f, Player);
    WENDRA_FIELDS(f, headBobAnimHolder, day2, day3, playerCrouch, PlayerIsGrounded, fallTimerStarted,
                  timeInAir, soundHolder, FallsoundHolder, wendra, checkGround);
    WENDRA_OPS(f, disarmFall);
}

void FPSControllerNEW::start() {
    timeInAir = 0;
    thisTransform = &transform();
    character = gameObject().getComponent<CharacterMover>();
    if (!character)
        world().reportFault(objectPath(&gameObject()) + ".FPSControllerNEW.character: " +
                            objectPath(&gameObject()) + " carries no CharacterMover");
    if (GameObject* spawn = world().find("PlayerSpawn"))
        transform().setPosition(spawn->transform().position());
    fallFrom_ = leftAt_ = transform().position().y;
}

// The axis pushed further picks the band, and its size scales the speed, since the caller
// normalizes the direction and so loses how far the stick was pushed. With the default speeds,
// stick (0.2, 0.5) gives 4 * 0.5 = 2 m/s and, standing, a bob of 0.7. An exact tie, such as the
// stick at rest, returns both values empty.
FPSControllerNEW::Band FPSControllerNEW::band(Vec2 stick) const {
    const float x = stick.x, y = stick.y, ax = std::fabs(x), ay = std::fabs(y);
    auto bob = [this](float standing) { return playerCrouch ? kCrouchedBob : standing; };
    if (ay > ax) {
        if (y > -0.3f && y < 0.4f) return {forwardSpeed * ay, bob(0.6f)};
        if (y >= 0.4f && y < 0.8f) return {forwardSpeed * ay, bob(0.7f)};
        if (y >= 0.8f && y < 1.5f) return {forwardSpeed * ay, bob(1.0f)};
        if (y > -1.5f && y < -0.3f) return {backwardSpeed * ay, 0.6f};
        return {};
    }
    if (ax > ay) return {sidestepSpeed * ax, bob(0.7f)};
    return {};
}

void FPSControllerNEW::fixedUpdate(float dt) {
    CharacterMover* mover = character.get();
    if (!mover) return;
    Transform& body = thisTransform ? *thisTransform : transform();

    // Walk where the body faces; the body itself only ever turns about the vertical.
    const Vec2 stick = moveTouchPad->position;
    Vec3 movement = body.transformDirection(Vec3(stick.x, 0, stick.y));
    if (body.up().y < 1 - 1e-6f) body.setEulerAngles({0, body.eulerAngles().y, 0});
    movement.y = 0;
    movement = math::normalized(movement);

    const Band b = band(stick);
    if (b.speed) movement *= *b.speed;
    if (b.bobSpeed) (*headBobAnimHolder)[Footsteps::headBobClip(day2, day3)].speed = *b.bobSpeed;

    // Put somewhere else since the last step (a script, the window, the end of the day), the
    // body starts its flight afresh from there.
    if (body.position().y != leftAt_) fallFrom_ = body.position().y;

    const Vec3 gravity = world().physicsSettings.gravity;
    if (mover->isGrounded()) {
        Joystick* jumpPad = rotateTouchPad ? rotateTouchPad.get() : &*moveTouchPad;
        if (!jumpPad->IsFingerDown()) canJump = true;
        if (canJump && jumpPad->tapCount >= 2) {
            canJump = false;
            const Vec3 v = mover->velocity();
            velocity = {v.x, jumpSpeed, v.z};
        }
    } else {
        velocity.y += gravity.y * dt;
        movement.x *= inAirMultiplier;
        movement.z *= inAirMultiplier;
    }
    movement += velocity;
    movement += gravity;
    movement *= dt;
    mover->move(movement);

    if (mover->isGrounded()) {
        landed();
        fallFrom_ = body.position().y;
    } else {
        PlayerIsGrounded = false;
        if (fallTimerStarted && body.position().y <= fallFrom_) {
            timeInAir += dt;
            FallsoundHolder->playerFalling();
        }
    }
    leftAt_ = body.position().y;
    if (mover->isGrounded()) turn(dt);

    const Vec3 v = mover->velocity();
    footstepScriptHolder->isWalking = std::hypot(v.x, v.z) > 0;
    readFloor(*footstepScriptHolder);
}

void FPSControllerNEW::landed() {
    PlayerIsGrounded = true;
    velocity = Vec3(0);
    FallsoundHolder->playerFallingNot();
    if (timeInAir > kDeadlyAirTime + kAirTimeSlack) {
        fallTimerStarted = false;
        timeInAir = 0;
        soundHolder->playerLandSound();
        wendra->playerGetCaught = true;
        wendra->playerFallDeath = true;
        world().log().add(world().time().time, "player fell to death");
        if (Player) startRoutine(Player->fallingDead());
        forwardSpeed = backwardSpeed = sidestepSpeed = 0;
    }
    // Every landing ends the time in the air: short hops and stair edges must not add up to a
    // deadly fall. The fall stays armed until it kills or the day ends.
    timeInAir = 0;
}

CharacterMover& FPSControllerNEW::capsule() {
    if (!character) character = gameObject().getComponent<CharacterMover>();
    return *character;
}

// Both are cleared because landed() judges timeInAir alone: dropping just the flag would leave
// time already gathered to kill at the next landing.
void FPSControllerNEW::disarmFall() {
    fallTimerStarted = false;
    timeInAir = 0;
}

void FPSControllerNEW::turn(float dt) {
    float tx = 0, ty = 0;
    if (rotateTouchPad) {
        tx = rotateTouchPad->position.x;
        ty = rotateTouchPad->position.y;
    } else {
        const Vec3 a = world().input().acceleration();
        if (a.z < 0 && a.x < 0) {
            const float t = std::fabs(a.x);
            // Between the two thresholds the pitch rests. With the defaults, a tilt of 0.8 gives
            // (0.8 - 0.6) / 0.4 = 0.5 and one of 0.2 gives -(0.4 - 0.2) / 0.4 = -0.5.
            if (t >= tiltPositiveYAxis)
                ty = (t - tiltPositiveYAxis) / (1 - tiltPositiveYAxis);
            else if (t <= tiltNegativeYAxis)
                ty = -(tiltNegativeYAxis - t) / tiltNegativeYAxis;
            if (std::fabs(a.y) >= tiltXAxisMinimum) tx = -(a.y - tiltXAxisMinimum) / (1 - tiltXAxisMinimum);
        }
    }
    // Only a real turn touches the transforms: a moved body is a moved capsule.
    if (tx != 0)
        (thisTransform ? *thisTransform : transform())
            .rotate(math::kUp, tx * rotationSpeed.x * dt, Space::World);
    if (ty != 0) cameraPivot->rotate(math::kRight, -ty * rotationSpeed.y * dt, Space::Self);
}

void FPSControllerNEW::readFloor(Footsteps& steps) {
    const Vec3 from = checkGround->transform().position();
    auto hit = Physics::raycast(world(), from, -math::kUp, kFloorRayLength);
    if (!hit || !hit->gameObject) return;
    const GameObject& floor = *hit->gameObject;
    // Each known tag settles both flags, because stepClips() tests gravel first and a stale
    // walkGrus would hide water. A miss or another tag keeps the last floor.
    if (floor.compareTag("grus")) {
        steps.walkGrus = true;
        steps.walkWater = false;
    } else if (floor.compareTag("golv")) {
        steps.walkGrus = steps.walkWater = false;
    } else if (floor.compareTag("water")) {
        steps.walkWater = true;
        steps.walkGrus = false;
    }
}

} // namespace wendra
