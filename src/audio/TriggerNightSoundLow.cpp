/*
 * Asks the night sound to fall when the player enters, ignoring other colliders. An unfinished
 * lowering cancels a rise that is also pending.
 */
#include "audio/TriggerNightSoundLow.h"

#include "platform/bodies/Collider.h"
#include "platform/core/GameObject.h"
#include "platform/core/Registry.h"

namespace wendra {

WENDRA_REGISTER_COMPONENT(TriggerNightSoundLow);

void TriggerNightSoundLow::describe(Fields& f) {
    WENDRA_FIELDS(f, nightSoundHolder);
}

void TriggerNightSoundLow::onTriggerEnter(Collider& other) {
    if (!other.gameObject().compareTag("Player")) return;
    nightSoundHolder->fadeDown();
}

} // namespace wendra
