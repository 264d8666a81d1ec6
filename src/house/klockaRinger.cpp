/*
 * Polls startKlock and answers it with one strike and, where there is an Animation, one swing.
 */
#include "house/klockaRinger.h"

#include "audio/OwnSource.h"
#include "platform/animation/Animation.h"
#include "platform/core/GameObject.h"
#include "platform/core/Registry.h"

namespace wendra {

WENDRA_REGISTER_COMPONENT(klockaRinger);

void klockaRinger::describe(Fields& f) {
    WENDRA_FIELDS(f, startKlock, klockljud);
}

void klockaRinger::update(float) {
    if (!startKlock) return;
    // Cleared at once, so requests made between two updates merge into one strike.
    startKlock = false;
    audio::ownSource(*this)->playOneShot(klockljud);
    if (auto* swing = gameObject().getComponent<Animation>()) swing->play(kSwing);
}

} // namespace wendra
