/*
 * Plays its clip on each contact with a collider tagged golv; as a plain Component, not a
 * NoiseMaker, it raises no alarm.
 */
#include "house/onlySound.h"

#include "audio/OwnSource.h"
#include "platform/bodies/Collider.h"
#include "platform/core/Registry.h"

namespace wendra {

WENDRA_REGISTER_COMPONENT(onlySound);

void onlySound::describe(Fields& f) {
    WENDRA_FIELDS(f, ObjectLjud);
}

void onlySound::onTriggerEnter(Collider& other) {
    if (other.gameObject().compareTag("golv")) audio::ownSource(*this)->playOneShot(ObjectLjud);
}

} // namespace wendra
