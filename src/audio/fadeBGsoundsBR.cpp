/*
 * On the player's entry, raises the fade flags that two backgroundSound components act on in their
 * update(), then activates landSoundTrigger.
 */
#include "audio/fadeBGsoundsBR.h"

#include "audio/OwnSource.h"
#include "audio/backgroundSound.h"
#include "platform/bodies/Collider.h"
#include "platform/core/Registry.h"

namespace wendra {

WENDRA_REGISTER_COMPONENT(fadeBGsoundsBR);

void fadeBGsoundsBR::describe(Fields& f) {
    WENDRA_FIELDS(f, Sound1, Sound2, landSoundTrigger);
}

void fadeBGsoundsBR::onTriggerEnter(Collider& other) {
    if (!other.gameObject().compareTag("Player")) return;
    if (auto* out = audio::componentOn<backgroundSound>(Sound1, *this, "Sound1")) out->fadeDown = true;
    if (auto* in = audio::componentOn<backgroundSound>(Sound2, *this, "Sound2")) in->fadeUp = true;
    // Reached even when neither sound was found; nothing in this class switches the object off
    // again.
    landSoundTrigger->setActive(true);
}

} // namespace wendra
