/*
 * Raises and fades three independent overlays. Each event method starts raise as a routine, which
 * shows the holder, waits and sets that overlay's flag. From then on fade, called by update, takes
 * the image down, clears the flag and hides the holder.
 */
#include "hazards/playerInBeartrap.h"

#include "platform/core/Registry.h"

namespace wendra {

WENDRA_REGISTER_COMPONENT(playerInBeartrap);

void playerInBeartrap::describe(Fields& f) {
    WENDRA_FIELDS(f, bloodON, bloodHitON, bloodBitenON);
    // Not in the house until the blood overlays are drawn.
    WENDRA_OPTIONAL_FIELDS(f, bloodScreen, bloodScreenHit, bloodScreenBiten, bloodScreenTexture,
                           bloodScreenHitTexture, bloodScreenBitenTexture);
    WENDRA_OPS(f, playerStuck, playerHit, playerBiten);
}

// The house has no overlays drawn yet: each call is then only its wait and its flag.
Routine playerInBeartrap::raise(Ref<GameObject>& overlay, bool& fading, double delay) {
    if (delay > 0) co_await waitSeconds(delay);
    if (overlay) overlay->setActive(true);
    co_await waitSeconds(kHeld);
    fading = true;
}

void playerInBeartrap::playerStuck() {
    startRoutine(raise(bloodScreenTexture, bloodON, 0));
    if (bloodScreen) bloodScreen->crossFadeAlpha(1, 0);
}

void playerInBeartrap::playerHit() {
    // The image is made opaque at once, but raise shows its holder only after 0.8 s, and the fade
    // may begin 0.8 + 3 = 3.8 s after the call.
    startRoutine(raise(bloodScreenHitTexture, bloodHitON, kHitDelay));
    if (bloodScreenHit) bloodScreenHit->crossFadeAlpha(1, 0);
}

void playerInBeartrap::playerBiten() {
    startRoutine(raise(bloodScreenBitenTexture, bloodBitenON, 0));
    if (bloodScreenBiten) bloodScreenBiten->crossFadeAlpha(1, 0);
}

void playerInBeartrap::fade(Ref<Image>& overlay, Ref<GameObject>& holder, bool& fading) {
    if (!fading) return;
    if (!overlay) {
        fading = false;
        return;
    }
    // Asked every frame, so a fade is started only when none is running; otherwise each frame
    // would restart it.
    if (!overlay->fading()) overlay->crossFadeAlpha(0, kFadeOut);
    if (overlay->alpha() < 0.1f) {
        fading = false;
        if (holder) holder->setActive(false);
    }
}

void playerInBeartrap::update(float) {
    fade(bloodScreen, bloodScreenTexture, bloodON);
    fade(bloodScreenHit, bloodScreenHitTexture, bloodHitON);
    fade(bloodScreenBiten, bloodScreenBitenTexture, bloodBitenON);
}

} // namespace wendra
