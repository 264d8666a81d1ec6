/*
 * When a Player collider enters, each collider on this object is set to ignore it, so the pair
 * stops blocking; nothing here restores the collision.
 */
#include "house/plankaHitSpot.h"

#include "platform/bodies/Collider.h"
#include "platform/bodies/Physics.h"
#include "platform/core/GameObject.h"
#include "platform/core/Registry.h"

namespace wendra {

WENDRA_REGISTER_COMPONENT(plankaHitSpot);

void plankaHitSpot::onTriggerEnter(Collider& other) {
    if (!other.gameObject().compareTag("Player")) return;
    for (Collider* own : gameObject().getComponents<Collider>())
        Physics::ignoreCollision(world(), *own, other);
}

} // namespace wendra
