/*
 * Moves NOS to teleportPointNOS when a collider tagged "Maniac" enters; the tag only decides
 * whether, as what moves is the NOS reference.
 */
#include "enemy/teleportAwayTrigger.h"

#include "platform/bodies/Collider.h"
#include "platform/core/Registry.h"

namespace wendra {

WENDRA_REGISTER_COMPONENT(teleportAwayTrigger);

void teleportAwayTrigger::describe(Fields& f) {
    WENDRA_FIELDS(f, teleportPointNOS);
    WENDRA_OPTIONAL_FIELDS(f, NOS);
}

void teleportAwayTrigger::onTriggerEnter(Collider& other) {
    if (!other.gameObject().compareTag("Maniac")) return;
    NOS->transform().setPosition(teleportPointNOS->position());
}

} // namespace wendra
