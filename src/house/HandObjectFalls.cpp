/*
 * Answers what the object's trigger meets: the floor raises a noise through NoiseMaker, and the
 * catch volume moves ParentObject back.
 */
#include "house/HandObjectFalls.h"

#include "platform/bodies/Collider.h"
#include "platform/core/Registry.h"
#include "platform/core/World.h"

namespace wendra {

WENDRA_REGISTER_COMPONENT(HandObjectFalls);

void HandObjectFalls::describe(Fields& f) {
    NoiseMaker::describe(f);
    WENDRA_FIELDS(f, ParentObject, ObjectLjud, objectResetPos);
}

void HandObjectFalls::start() {
    NoiseMaker::start();
    // The point found by name replaces the one in the field; if none is found, the field keeps
    // what it had.
    if (GameObject* reset = world().find("ObjectResetPoint")) objectResetPos = &reset->transform();
}

void HandObjectFalls::onTriggerEnter(Collider& other) {
    GameObject& o = other.gameObject();
    if (o.compareTag("golv")) {
        raise({.clearSafeTimer = true}, ObjectLjud);
    } else if (o.compareTag("resetfloor") && ParentObject && objectResetPos) {
        ParentObject->transform().setPosition(objectResetPos->position());
    }
}

} // namespace wendra
