#include "player/PlayerFreeze.h"

#include "audio/deactivateIceBreakSound.h"
#include "enemy/EnemyAIWendra.h"
#include "enemy/EnemyEye.h"
#include "platform/bodies/CharacterMover.h"
#include "platform/core/GameObject.h"
#include "platform/core/Registry.h"
#include "player/FPSControllerNEW.h"
#include "player/Footsteps.h"
#include "player/playerCrawl.h"

namespace wendra {

WENDRA_REGISTER_COMPONENT(PlayerFreeze);

void PlayerFreeze::describe(Fields& f) {
    WENDRA_FIELDS(f, FreezeScreen, FreezeScreenTexture, freezeON, freezeOFF, Wendra, footstepScriptHolder,
                  player, playerHead, WendraEye, crawlButtonParent, joystick, allBedButtons, doorRay,
                  pickUpRay, iceBreakSoundHolder, playerStuckTimer, timerCount);
    WENDRA_OPS(f, playerFreezeStuck, playerFreezeFree);
}

void PlayerFreeze::start() {
    FreezeScreen->crossFadeAlpha(0, 0);
    timerCount = kFreezeSeconds;
}

void PlayerFreeze::playerFreezeStuck() {
    playerStuckTimer = true;
    Wendra->timerSearch = 0;
    footstepScriptHolder->stopwalk();

    const EnemyAIWendra& brain = *Wendra;
    const bool outOfAction =
        brain.hitByArrow || brain.hitByGun || brain.hitByCar || brain.bastuKilled || brain.freeze;
    if (!outOfAction && WendraEye->gameObject().activeInHierarchy()) WendraEye->seeRange = kFrozenSightRange;

    player->forwardSpeed = player->backwardSpeed = player->sidestepSpeed = 0;
    Wendra->wendraHearObject = true;
    Wendra->startTimerSearch = false;
    Wendra->WendraSearching = false;

    for (Ref<GameObject>* control : {&joystick, &crawlButtonParent, &allBedButtons, &doorRay, &pickUpRay})
        (*control)->setActive(false);
    // Frozen again while the last frost still melts: it comes back from where it is.
    freezeOFF = fadingOut_ = fadingIn_ = false;
    freezeON = true;
}

void PlayerFreeze::update(float dt) {
    if (playerStuckTimer) {
        timerCount -= dt;
        if (timerCount <= 0) {
            timerCount = kFreezeSeconds;
            playerStuckTimer = false;
            freezeOFF = true;
            // Cleared so that the block below starts the melting in this same update.
            fadingOut_ = false;
            playerFreezeFree();
        }
    }
    // Each fade is started once and left to run its length.
    if (freezeON) {
        if (!fadingIn_) FreezeScreen->crossFadeAlpha(1, kFrostIn);
        fadingIn_ = true;
        if (FreezeScreen->alpha() > 0.9f) freezeON = fadingIn_ = false;
    }
    if (freezeOFF) {
        if (!fadingOut_) FreezeScreen->crossFadeAlpha(0, kFrostOut);
        fadingOut_ = true;
        // The melt is cut to nothing once alpha is under 0.1, while the frost's fade in merely
        // stops being watched above 0.9 and is left to run on.
        if (FreezeScreen->alpha() < 0.1f) {
            freezeOFF = fadingOut_ = false;
            FreezeScreen->crossFadeAlpha(0, 0);
        }
    }
}

void PlayerFreeze::playerFreezeFree() {
    // Caught while frozen: the capture takes the controls over, and gives them back itself.
    if (!Wendra->playerGetCaught) {
        for (Ref<GameObject>* control : {&joystick, &crawlButtonParent, &allBedButtons})
            (*control)->setActive(true);
        iceBreakSoundHolder->playIceBreak();
        restoreSpeeds();
    }
    doorRay->setActive(true);
    pickUpRay->setActive(true);
}

// The capsule tells the posture the player was frozen in. Any other height means some other
// part of the game holds the player, and they stay stopped.
void PlayerFreeze::restoreSpeeds() {
    const float height = player->capsule().height;
    const playerCrawl::Posture* posture = nullptr;
    if (height == playerCrawl::kStanding.capsuleHeight) posture = &playerCrawl::kStanding;
    if (height == playerCrawl::kCrouched.capsuleHeight) posture = &playerCrawl::kCrouched;
    if (posture) playerCrawl::applySpeeds(*player, *posture);
}

} // namespace wendra
