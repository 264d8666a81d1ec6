/*
 * Starts a cross-fade when the player enters. Only flags are set here; each backgroundSound moves
 * its own volume in its update().
 */
#include "audio/fadeBGsounds.h"

#include "platform/bodies/Collider.h"
#include "platform/core/GameObject.h"
#include "platform/core/Registry.h"

namespace wendra {

WENDRA_REGISTER_COMPONENT(fadeBGsounds);

void fadeBGsounds::describe(Fields& f) {
    WENDRA_FIELDS(f, Sound1, Sound2);
}

void fadeBGsounds::onTriggerEnter(Collider& other) {
    if (!other.gameObject().compareTag("Player")) return;
    Sound1->fadeDown = true;
    Sound2->fadeUp = true;
}

} // namespace wendra
