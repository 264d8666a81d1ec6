/*
 * Casts a ray through the main camera for each touch that began this frame and calls MovePlatta()
 * on the tile it hits.
 */
#include "house/movePlatta.h"

#include "house/plattaflyttas.h"
#include "platform/bodies/Physics.h"
#include "platform/core/Registry.h"
#include "platform/core/World.h"
#include "platform/input/Input.h"
#include "platform/render/Camera.h"

namespace wendra {

WENDRA_REGISTER_COMPONENT(movePlatta);

void movePlatta::update(float) {
    for (const Touch& touch : world().input().touches()) {
        // A finger held or dragged is passed over, so one press slides a tile at most once.
        if (touch.phase != TouchPhase::Began) continue;
        Camera* camera = Camera::main(world());
        if (!camera) return;
        const Ray ray = camera->screenPointToRay(touch.position);
        auto hit = Physics::raycast(world(), ray.origin, ray.direction, kReach);
        // A miss goes on to the next finger, so two tiles can be tapped in the same frame.
        if (!hit || !hit->gameObject->compareTag("platta")) continue;
        if (auto* tile = hit->gameObject->getComponent<plattaflyttas>()) tile->MovePlatta();
    }
}

} // namespace wendra
