/*
 * The player's first contact starts the animation and the sound, lets the player through and
 * starts removeLock(), which destroys the object after kGoneAfter.
 */
#include "house/moveTunnellock.h"

#include "audio/OwnSource.h"
#include "platform/animation/Animation.h"
#include "platform/bodies/Collider.h"
#include "platform/bodies/Physics.h"
#include "platform/core/Registry.h"

namespace wendra {

WENDRA_REGISTER_COMPONENT(moveTunnellock);

void moveTunnellock::describe(Fields& f) {
    WENDRA_FIELDS(f, LockMoved, ObjectLjud);
    WENDRA_ROUTINES(f, removeLock);
}

void moveTunnellock::onTriggerEnter(Collider& other) {
    // Without LockMoved, a second contact during the wait would replay it all and start another
    // removal.
    if (!other.gameObject().compareTag("Player") || LockMoved) return;
    LockMoved = true;
    if (auto* anim = gameObject().getComponent<Animation>()) anim->play("TunnelLock");
    audio::ownSource(*this)->playOneShot(ObjectLjud);
    // The object stays in the world for 20 s more, so its colliders must stop blocking the one
    // that entered now.
    for (Collider* own : gameObject().getComponents<Collider>())
        Physics::ignoreCollision(world(), *own, other);
    startRoutine(removeLock());
}

Routine moveTunnellock::removeLock() {
    co_await waitSeconds(kGoneAfter);
    world().destroy(gameObject());
}

} // namespace wendra
