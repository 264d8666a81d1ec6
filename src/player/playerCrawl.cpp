/*
 * A click toggles between two fixed postures, with PlayerHukarSig as the state that decides the
 * direction. Going down needs no check, while standing up by click first asks roomToStand();
 * standUp() itself does not ask, so other code can force it. A change of posture sets the capsule
 * height, the controller's speeds and crouch flag, the head position, the sound and the sprite
 * together, and a part missing from its object is skipped while the rest still applies.
 */
#include "player/playerCrawl.h"

#include "app/Wiring.h"
#include "audio/soundEffects.h"
#include "platform/bodies/CharacterMover.h"
#include "platform/core/GameObject.h"
#include "platform/core/Registry.h"
#include "player/FPSControllerNEW.h"
#include "player/PlayerWiring.h"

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
    app::listenToClicks(btn1, *this, &playerCrawl::TaskOnClick);
}

void playerCrawl::TaskOnClick() {
    if (!PlayerHukarSig)
        crouch();
    else if (roomToStand())
        standUp();
    // Runs after a refused click too, so the sprite then still shows the crouched posture.
    showSprite();
}

bool playerCrawl::roomToStand() {
    auto* mover = player::ownPartOn<CharacterMover>(*this, "player", player);
    // Tests the standing height of 2.76 at the mover's present centre, while the crouched capsule
    // is 1.8 high. Without a mover there is nothing to test and the answer is yes.
    return !mover || mover->fits(kStanding.capsuleHeight, mover->center);
}

void playerCrawl::crouch() {
    if (auto* mover = player::ownPartOn<CharacterMover>(*this, "player", player))
        mover->setHeight(kCrouched.capsuleHeight);
    if (auto* controller = player::ownPartOn<FPSControllerNEW>(*this, "player", player)) {
        applySpeeds(*controller, kCrouched);
        controller->playerCrouch = true;
    }
    playerHead->transform().setLocalPosition(kCrouched.headPosition);
    PlayerHukarSig = true;
    if (auto* sounds = player::ownPartOn<soundEffects>(*this, "soundHolder", soundHolder)) sounds->hukarSig();
    button->sprite = crouchTexture;
}

void playerCrawl::standUp() {
    if (auto* mover = player::ownPartOn<CharacterMover>(*this, "player", player))
        // Asked for where there is no room, the height waits in the field and the mover takes
        // it once the ceiling allows.
        if (!mover->setHeight(kStanding.capsuleHeight)) mover->height = kStanding.capsuleHeight;
    if (auto* controller = player::ownPartOn<FPSControllerNEW>(*this, "player", player)) {
        applySpeeds(*controller, kStanding);
        controller->playerCrouch = false;
    }
    playerHead->transform().setLocalPosition(kStanding.headPosition);
    PlayerHukarSig = false;
    if (auto* sounds = player::ownPartOn<soundEffects>(*this, "soundHolder", soundHolder)) sounds->standUp();
    button->sprite = standTexture;
}

void playerCrawl::showSprite() {
    button->sprite = PlayerHukarSig ? crouchTexture : standTexture;
}

} // namespace wendra
