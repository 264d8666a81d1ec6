/*
 * Sets the flags that cross-fade two ambiences when the player enters, and switches on a further
 * trigger object, which nothing here switches off again.
 */
#include "audio/fadeBGsoundsBR.h"

#include "platform/bodies/Collider.h"
#include "platform/core/GameObject.h"
#include "platform/core/Registry.h"

namespace wendra {

WENDRA_REGISTER_COMPONENT(fadeBGsoundsBR);

void fadeBGsoundsBR::describe(Fields& f) {
    WENDRA_FIELDS(f, Sound1, Sound2, landSoundTrigger);
}

void fadeBGsoundsBR::onTriggerEnter(Collider& other) {
    if (!other.gameObject().compareTag("Player")) return;
    Sound1->fadeDown = true;
    Sound2->fadeUp = true;
    landSoundTrigger->setActive(true);
}

} // namespace wendra
