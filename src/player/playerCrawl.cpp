/*
 * Switches the player between two postures, changing capsule, speeds, head, sprite and flags
 * together. A click reaches TaskOnClick, which crouches at once but asks roomToStand before
 * rising; standUp itself is open to other callers and does not ask.
 */
#include "player/playerCrawl.h"

#include "audio/soundEffects.h"
#include "platform/bodies/CharacterMover.h"
#include "platform/core/GameObject.h"
#include "platform/core/Registry.h"
#include "player/FPSControllerNEW.h"

namespace wendra {

WENDRA_REGISTER_COMPONENT(playerCrawl);

void playerCrawl::applySpeeds(FPSControllerNEW& c, const Posture& p) {
    c.forwardSpeed = p.forward;
    c.backwardSpeed = p.backward;
    c.sidestepSpeed = p.sidestep;
}

void playerCrawl::describe(Fields& f) {
    WENDRA_FIELDS(f, player, playerHead, wendraParent, wendra, soundHolder, PlayerHukarSig, standTexture,
                  crouchTexture, button, btn1);
    WENDRA_OPS(f, TaskOnClick, standUp);
}

void playerCrawl::start() {
    // Held by handle: a button that outlives the crawl stops calling it.
    Ref<playerCrawl> me(this);
    btn1->onClick.addListener([me] {
        if (playerCrawl* crawl = me.get()) crawl->TaskOnClick();
    });
}

void playerCrawl::TaskOnClick() {
    if (!PlayerHukarSig)
        crouch();
    else if (roomToStand())
        standUp();
    // Runs after a refused click too, and then shows the posture kept.
    showSprite();
}

bool playerCrawl::roomToStand() {
    // Tries the standing height of 2.76 around the present centre without changing the capsule,
    // which is 1.8 high when crouched.
    CharacterMover& mover = player->capsule();
    return mover.fits(kStanding.capsuleHeight, mover.center);
}

void playerCrawl::crouch() {
    player->capsule().setHeight(kCrouched.capsuleHeight);
    applySpeeds(*player, kCrouched);
    player->playerCrouch = true;
    playerHead->transform().setLocalPosition(kCrouched.headPosition);
    PlayerHukarSig = true;
    soundHolder->hukarSig();
    button->sprite = crouchTexture;
}

void playerCrawl::standUp() {
    // Asked for where there is no room, the height waits in the field and the mover takes it
    // once the ceiling allows.
    CharacterMover& mover = player->capsule();
    if (!mover.setHeight(kStanding.capsuleHeight)) mover.height = kStanding.capsuleHeight;
    // From here on the player counts as standing even if the capsule is still waiting to grow:
    // speeds, head and PlayerHukarSig do not wait for it.
    applySpeeds(*player, kStanding);
    player->playerCrouch = false;
    playerHead->transform().setLocalPosition(kStanding.headPosition);
    PlayerHukarSig = false;
    soundHolder->standUp();
    button->sprite = standTexture;
}

void playerCrawl::showSprite() {
    button->sprite = PlayerHukarSig ? crouchTexture : standTexture;
}

} // namespace wendra
