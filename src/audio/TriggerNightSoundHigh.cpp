/*
 * Passes the player's entry on to the night sound and ignores other colliders. fadeUp() only
 * raises a flag; the volume moves in FadeNightSound::update().
 */
#include "audio/TriggerNightSoundHigh.h"

#include "platform/bodies/Collider.h"
#include "platform/core/GameObject.h"
#include "platform/core/Registry.h"

namespace wendra {

WENDRA_REGISTER_COMPONENT(TriggerNightSoundHigh);

void TriggerNightSoundHigh::describe(Fields& f) {
    WENDRA_FIELDS(f, nightSoundHolder);
}

void TriggerNightSoundHigh::onTriggerEnter(Collider& other) {
    if (!other.gameObject().compareTag("Player")) return;
    nightSoundHolder->fadeUp();
}

} // namespace wendra
