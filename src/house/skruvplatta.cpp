/*
 * Polls the two screw flags each frame and, once both are set, starts a single delayed routine
 * that hands the plate to physics. Destroying the screw objects is left to separate routines that
 * update never starts.
 */
#include "house/skruvplatta.h"

#include "platform/bodies/Rigidbody.h"
#include "platform/core/Registry.h"
#include "platform/core/World.h"

namespace wendra {

WENDRA_REGISTER_COMPONENT(skruvplatta);

void skruvplatta::describe(Fields& f) {
    WENDRA_FIELDS(f, skruv1, skruv2, Screw1, Screw2, skruvBorta);
    WENDRA_ROUTINES(f, plattaFaller, Screw1Bort, Screw2Bort);
}

void skruvplatta::update(float) {
    if (!skruv1 || !skruv2 || skruvBorta) return;
    // Set before the routine starts: the screw flags stay true, so without it every later frame
    // would start another fall.
    skruvBorta = true;
    startRoutine(plattaFaller());
}

Routine skruvplatta::plattaFaller() {
    co_await waitSeconds(kFallDelay);
    if (auto* body = gameObject().getComponent<Rigidbody>()) body->setKinematic(false);
}

Routine skruvplatta::Screw1Bort() {
    co_await waitSeconds(kScrewDelay);
    if (Screw1) world().destroy(*Screw1);
}

Routine skruvplatta::Screw2Bort() {
    co_await waitSeconds(kScrewDelay);
    if (Screw2) world().destroy(*Screw2);
}

} // namespace wendra
