/*
 * Keeps wendraStandBesideCar on Wendra's brain in step with her place in the volume. Each stay
 * call sets it again, so a value cleared elsewhere returns while she stands there; leaving clears
 * it.
 */
#include "enemy/wendraStandCarTrigger.h"

#include "enemy/EnemyAIWendra.h"
#include "platform/bodies/Collider.h"
#include "platform/core/GameObject.h"
#include "platform/core/Registry.h"

namespace wendra {

WENDRA_REGISTER_COMPONENT(wendraStandCarTrigger);

void wendraStandCarTrigger::describe(Fields& f) {
    WENDRA_FIELDS(f, wendra);
}

void wendraStandCarTrigger::onTriggerStay(Collider& other) {
    if (other.gameObject().compareTag("wendra")) wendra->wendraStandBesideCar = true;
}

void wendraStandCarTrigger::onTriggerExit(Collider& other) {
    if (other.gameObject().compareTag("wendra")) wendra->wendraStandBesideCar = false;
}

} // namespace wendra
