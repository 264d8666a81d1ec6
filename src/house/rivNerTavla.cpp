/*
 * A touch by something tagged Player or arrow makes the Rigidbody non-kinematic, handing the
 * object over to physics; without a Rigidbody nothing happens.
 */
#include "house/rivNerTavla.h"

#include "platform/bodies/Collider.h"
#include "platform/bodies/Rigidbody.h"
#include "platform/core/GameObject.h"
#include "platform/core/Registry.h"

namespace wendra {

WENDRA_REGISTER_COMPONENT(rivNerTavla);

void rivNerTavla::onTriggerEnter(Collider& other) {
    if (!other.gameObject().compareTag("Player") && !other.gameObject().compareTag("arrow")) return;
    if (auto* body = gameObject().getComponent<Rigidbody>()) body->setKinematic(false);
}

} // namespace wendra
