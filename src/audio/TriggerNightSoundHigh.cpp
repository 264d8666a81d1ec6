/*
 * Turns the player's entry into this trigger into one fadeUp() call on the FadeNightSound that
 * nightSoundHolder carries.
 */
#include "audio/TriggerNightSoundHigh.h"

#include "audio/FadeNightSound.h"
#include "audio/OwnSource.h"
#include "platform/bodies/Collider.h"
#include "platform/core/Registry.h"

namespace wendra {

WENDRA_REGISTER_COMPONENT(TriggerNightSoundHigh);

void TriggerNightSoundHigh::describe(Fields& f) {
    WENDRA_FIELDS(f, nightSoundHolder);
}

void TriggerNightSoundHigh::onTriggerEnter(Collider& other) {
    if (!other.gameObject().compareTag("Player")) return;
    // A null result means there is nothing to fade, and the entry passes without effect.
    if (auto* n = audio::componentOn<FadeNightSound>(nightSoundHolder, *this, "nightSoundHolder"))
        n->fadeUp();
}

} // namespace wendra
