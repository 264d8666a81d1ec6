/*
 * Plays boxLjud once per entry into a collider tagged "Terrain", so a box that leaves and
 * re-enters sounds again.
 */
#include "house/boxFall.h"

#include "audio/OwnSource.h"
#include "platform/bodies/Collider.h"
#include "platform/core/Registry.h"

namespace wendra {

WENDRA_REGISTER_COMPONENT(boxFall);

void boxFall::describe(Fields& f) {
    WENDRA_FIELDS(f, boxLjud);
}

void boxFall::onTriggerEnter(Collider& other) {
    if (other.gameObject().compareTag("Terrain")) audio::ownSource(*this)->playOneShot(boxLjud);
}

} // namespace wendra
