#include "enemy/WendraCloseSensor.h"

#include "enemy/EnemyAIWendra.h"
#include "enemy/EnemyEye.h"
#include "platform/bodies/Collider.h"
#include "platform/core/GameObject.h"
#include "platform/core/Registry.h"

namespace wendra {

WENDRA_REGISTER_COMPONENT(WendraCloseSensor);

void WendraCloseSensor::describe(Fields& f) {
    WENDRA_FIELDS(f, wendra, wendraEye);
}

void WendraCloseSensor::onTriggerEnter(Collider& other) {
    if (!other.gameObject().compareTag("Player")) return;
    // Her own collider is the first on her object, the one the blindness takes away.
    if (auto* body = wendra->gameObject().getComponent<Collider>()) body->setEnabled(true);
    wendraEye->setEnabled(true);
    wendra->hitByPepper = false;
    gameObject().setActive(false);
}

} // namespace wendra
