/*
 * Unlocks the steel door by giving it the tag "innerdoorClosed", then animates its two lock parts
 * and removes this object. Requests come in two ways, a flag polled each frame and a trigger
 * entered by an "arrow" collider, and both end in unlock().
 */
#include "house/SkjutplattaDoor.h"

#include "platform/animation/Animation.h"
#include "platform/audio/AudioSource.h"
#include "platform/bodies/Collider.h"
#include "platform/core/GameObject.h"
#include "platform/core/Registry.h"
#include "platform/core/World.h"

namespace wendra {

WENDRA_REGISTER_COMPONENT(SkjutplattaDoor);

void SkjutplattaDoor::describe(Fields& f) {
    WENDRA_FIELDS(f, doorUnlocked, doorUnlockedArrow, steelDoor, lockDel1, lockDel2, unlockLjud);
}

void SkjutplattaDoor::update(float) {
    if (!doorUnlocked) return;
    // Cleared before unlocking, so one request does not unlock again on the next frame.
    doorUnlocked = false;
    unlock();
}

void SkjutplattaDoor::onTriggerEnter(Collider& other) {
    if (!other.gameObject().compareTag("arrow") || doorUnlockedArrow) return;
    doorUnlockedArrow = true;
    unlock();
}

void SkjutplattaDoor::unlock() {
    steelDoor->setTag("innerdoorClosed");
    if (auto* a = lockDel1->getComponent<Animation>()) a->play("skjutPlatta");
    if (auto* a = lockDel2->getComponent<Animation>()) a->play("skjutPlattaDel1");
    if (unlockLjud)
        if (auto* source = gameObject().getComponent<AudioSource>()) source->playOneShot(unlockLjud);
    startRoutine(goAway());
}

Routine SkjutplattaDoor::goAway() {
    // Keeps this object, and the AudioSource on it, in place for a second after the unlocking.
    co_await waitSeconds(1.0f);
    world().destroy(gameObject());
}

} // namespace wendra
