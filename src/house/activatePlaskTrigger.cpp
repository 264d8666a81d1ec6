/*
 * Switches plaskTrigger on when a collider tagged "Player" enters this trigger; a repeat entry
 * while it is on changes nothing.
 */
#include "house/activatePlaskTrigger.h"

#include "platform/bodies/Collider.h"
#include "platform/core/GameObject.h"
#include "platform/core/Registry.h"

namespace wendra {

WENDRA_REGISTER_COMPONENT(activatePlaskTrigger);

void activatePlaskTrigger::describe(Fields& f) {
    WENDRA_FIELDS(f, plaskTrigger);
}

void activatePlaskTrigger::onTriggerEnter(Collider& other) {
    if (other.gameObject().compareTag("Player") && plaskTrigger) plaskTrigger->setActive(true);
}

} // namespace wendra
