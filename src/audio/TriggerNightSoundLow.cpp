/*
 * Turns the player's entry into this trigger into one fadeDown() call on the FadeNightSound found
 * through nightSoundHolder.
 */
#include "audio/TriggerNightSoundLow.h"

#include "audio/FadeNightSound.h"
#include "audio/OwnSource.h"
#include "platform/bodies/Collider.h"
#include "platform/core/Registry.h"

namespace wendra {

WENDRA_REGISTER_COMPONENT(TriggerNightSoundLow);

void TriggerNightSoundLow::describe(Fields& f) {
    WENDRA_FIELDS(f, nightSoundHolder);
}

void TriggerNightSoundLow::onTriggerEnter(Collider& other) {
    // Other colliders may enter the trigger too; without the tag test they would lower the sound.
    if (!other.gameObject().compareTag("Player")) return;
    if (auto* n = audio::componentOn<FadeNightSound>(nightSoundHolder, *this, "nightSoundHolder"))
        n->fadeDown();
}

} // namespace wendra
