/*
 * Both jumps fill in a Way and hand it to one shared sequence: jump() makes the changes that
 * belong to the take-off, then starts land() as a routine that waits out the camera's flight and
 * puts the player down on the other side. The directions differ in camera, clip, landing point,
 * yaw, duration and in which sound bed goes down and which comes up. A Way holds pointers to this
 * component's own fields, so land() reads the landing point and camera as they stand when the wait
 * is over.
 */
#include "player/PlayerWindowController.h"

#include "audio/backgroundSound.h"
#include "platform/animation/Animation.h"
#include "platform/core/GameObject.h"
#include "platform/core/Registry.h"
#include "player/PlayerWiring.h"

namespace wendra {

WENDRA_REGISTER_COMPONENT(PlayerWindowController);

namespace {
constexpr const char* kWindowClip = "WindowOpenClose";
} // namespace

void PlayerWindowController::describe(Fields& f) {
    WENDRA_FIELDS(f, player, wendra, window, camIndoor, camOutdoor, PlayerOutPos, PlayerInPos, crouchButton,
                  holeCollider, SoundOut, SoundIn);
    WENDRA_OPS(f, jumpOut, jumpIn);
}

void PlayerWindowController::jumpOut() {
    jump({{&camIndoor, "camIndoor"},
          "CamInToOut",
          {&SoundOut, "SoundOut"},
          {&SoundIn, "SoundIn"},
          &PlayerOutPos,
          -180,
          kOutSeconds});
}

void PlayerWindowController::jumpIn() {
    jump({{&camOutdoor, "camOutdoor"},
          "CamOutToIn",
          {&SoundIn, "SoundIn"},
          {&SoundOut, "SoundOut"},
          &PlayerInPos,
          0,
          kInSeconds});
}

void PlayerWindowController::jump(const Way& way) {
    player::setField(*this, player::partOn(*this, "wendra", wendra, player::kEnemyBrain), "seePlayer", false);
    player->setActive(false);
    Ref<GameObject>& camera = *way.camera.object;
    camera->setActive(true);
    holeCollider->setActive(true);
    if (auto* anim = player::ownPartOn<Animation>(*this, "window", window)) anim->play(kWindowClip);
    if (auto* anim = player::ownPartOn<Animation>(*this, way.camera.field, camera))
        anim->play(way.cameraClip);
    if (auto* down = player::ownPartOn<backgroundSound>(*this, way.fadeDown.field, *way.fadeDown.object))
        down->fadeDown = true;
    if (auto* up = player::ownPartOn<backgroundSound>(*this, way.fadeUp.field, *way.fadeUp.object))
        up->fadeUp = true;
    // land() takes its Way by value: the one referred to here is a temporary of jumpOut() or
    // jumpIn() and is gone long before the wait ends.
    startRoutine(land(way));
}

// The routine belongs to the window, not to the player, who is hidden meanwhile.
Routine PlayerWindowController::land(Way way) {
    co_await waitSeconds(way.seconds);
    // The body is moved and turned while the player is still inactive, so they reappear already in
    // place.
    Transform& body = player->transform();
    body.setPosition((*way.landing)->position());
    body.setLocalEulerAngles({0, way.yaw, 0});
    player->setActive(true);
    (*way.camera.object)->setActive(false);
    crouchButton->setActive(true);
    holeCollider->setActive(false);
}

} // namespace wendra
