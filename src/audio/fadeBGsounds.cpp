/*
 * Raises one flag on each of two backgroundSound components when the player enters; their own
 * update() then does the fading.
 */
#include "audio/fadeBGsounds.h"

#include "audio/OwnSource.h"
#include "audio/backgroundSound.h"
#include "platform/bodies/Collider.h"
#include "platform/core/Registry.h"

namespace wendra {

WENDRA_REGISTER_COMPONENT(fadeBGsounds);

void fadeBGsounds::describe(Fields& f) {
    WENDRA_FIELDS(f, Sound1, Sound2);
}

void fadeBGsounds::onTriggerEnter(Collider& other) {
    if (!other.gameObject().compareTag("Player")) return;
    // The two lookups are independent, so a miss on Sound1 still lets Sound2 fade in.
    if (auto* out = audio::componentOn<backgroundSound>(Sound1, *this, "Sound1")) out->fadeDown = true;
    if (auto* in = audio::componentOn<backgroundSound>(Sound2, *this, "Sound2")) in->fadeUp = true;
}

} // namespace wendra
