/*
 * Runs both ways through the window as one sequence. jumpOut and jumpIn each fill a Way and hand
 * it to jump, which starts the cut-scene at once and leaves the rest to land, a routine that waits
 * out the way's seconds. The player, the camera and the hole collider are switched in jump and
 * switched back in land.
 */
#include "player/PlayerWindowController.h"

#include "audio/backgroundSound.h"
#include "enemy/EnemyAIWendra.h"
#include "platform/animation/Animation.h"
#include "platform/core/GameObject.h"
#include "platform/core/Registry.h"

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
    jump({&camIndoor, "CamInToOut", &SoundOut, &SoundIn, &PlayerOutPos, -180, kOutSeconds});
}

void PlayerWindowController::jumpIn() {
    jump({&camOutdoor, "CamOutToIn", &SoundIn, &SoundOut, &PlayerInPos, 0, kInSeconds});
}

void PlayerWindowController::jump(const Way& way) {
    wendra->seePlayer = false;
    player->setActive(false);
    Animation& camera = **way.camera;
    camera.gameObject().setActive(true);
    holeCollider->setActive(true);
    window->play(kWindowClip);
    camera.play(way.cameraClip);
    (*way.fadeDown)->fadeDown = true;
    (*way.fadeUp)->fadeUp = true;
    startRoutine(land(way));
}

// The routine belongs to the window, not to the player, who is hidden meanwhile.
Routine PlayerWindowController::land(Way way) {
    // The Way is held by value because the temporary it came from is gone by the time the wait
    // ends.
    co_await waitSeconds(way.seconds);
    Transform& body = player->transform();
    // Placed and turned while still inactive, so the player reappears already at the landing.
    body.setPosition((*way.landing)->position());
    body.setLocalEulerAngles({0, way.yaw, 0});
    player->setActive(true);
    (*way.camera)->gameObject().setActive(false);
    crouchButton->setActive(true);
    holeCollider->setActive(false);
}

} // namespace wendra
