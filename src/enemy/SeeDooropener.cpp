/*
 * Casts one ray per update and shows or hides the button by the tag of what it meets.
 */
#include "enemy/SeeDooropener.h"

#include "platform/bodies/Physics.h"
#include "platform/core/Registry.h"

namespace wendra {

WENDRA_REGISTER_COMPONENT(SeeDooropener);

void SeeDooropener::describe(Fields& f) {
    WENDRA_FIELDS(f, yellowRay1, hitDoorButton);
}

void SeeDooropener::update(float) {
    auto hit = Physics::raycast(world(), yellowRay1->position(), yellowRay1->forward(), kReach);
    if (hit && hit->gameObject->compareTag(kPanelTag))
        hitDoorButton->setActive(true);
    else if (!hit || hit->gameObject->compareTag("Untagged"))
        hitDoorButton->setActive(false);
}

} // namespace wendra
