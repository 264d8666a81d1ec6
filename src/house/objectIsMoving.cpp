/*
 * Makes this object a child of the drawer it touches, known by name; no exit handler here undoes
 * it.
 */
#include "house/objectIsMoving.h"

#include "platform/bodies/Collider.h"
#include "platform/core/GameObject.h"
#include "platform/core/Registry.h"

namespace wendra {

WENDRA_REGISTER_COMPONENT(objectIsMoving);

void objectIsMoving::onTriggerEnter(Collider& other) {
    GameObject& o = other.gameObject();
    if (o.name() == "ByroLoda" || o.name() == "Loda") transform().setParent(&o.transform(), true);
}

} // namespace wendra
