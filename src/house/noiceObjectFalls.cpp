/*
 * Contact with a collider tagged golv or grus starts landed(), which raises the noise without a
 * clip, stops the body, waits again and destroys the object.
 */
#include "house/noiceObjectFalls.h"

#include "platform/bodies/Collider.h"
#include "platform/bodies/Rigidbody.h"
#include "platform/core/Registry.h"
#include "platform/core/World.h"

namespace wendra {

WENDRA_REGISTER_COMPONENT(noiceObjectFalls);

void noiceObjectFalls::describe(Fields& f) {
    NoiseMaker::describe(f);
}

void noiceObjectFalls::onTriggerEnter(Collider& other) {
    if (other.gameObject().compareTag("golv") || other.gameObject().compareTag("grus"))
        startRoutine(landed());
}

Routine noiceObjectFalls::landed() {
    bool retired = raise({}, {});
    co_await waitSeconds(settleSeconds(retired));
    // Kinematic, the body is no longer moved by gravity or knocks during the last wait.
    if (auto* body = gameObject().getComponent<Rigidbody>()) body->setKinematic(true);
    co_await waitSeconds(kGoneSeconds);
    world().destroy(gameObject());
}

} // namespace wendra
