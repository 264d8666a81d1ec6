/*
 * Waits until all four screw flags are set, then latches skruvBorta and starts one routine that
 * frees the plate's body a second later. The four screw routines share dropScrew and neither read
 * nor set the flags.
 */
#include "house/skruvplattaOutside.h"

#include "platform/bodies/Rigidbody.h"
#include "platform/core/Registry.h"
#include "platform/core/World.h"

namespace wendra {

WENDRA_REGISTER_COMPONENT(skruvplattaOutside);

void skruvplattaOutside::describe(Fields& f) {
    WENDRA_FIELDS(f, skruv1, skruv2, skruv3, skruv4, Screw1, Screw2, Screw3, Screw4, skruvBorta);
    WENDRA_ROUTINES(f, plattaFaller, Screw1Bort, Screw2Bort, Screw3Bort, Screw4Bort);
}

void skruvplattaOutside::update(float) {
    if (!skruv1 || !skruv2 || !skruv3 || !skruv4 || skruvBorta) return;
    skruvBorta = true;
    startRoutine(plattaFaller());
}

Routine skruvplattaOutside::plattaFaller() {
    co_await waitSeconds(kFallDelay);
    if (auto* body = gameObject().getComponent<Rigidbody>()) body->setKinematic(false);
}

// The reference is to the member itself, so the check after the wait sees the field as it is then,
// not as it was 0.8 s earlier. Whatever is passed must outlive the wait, so never a local.
Routine skruvplattaOutside::dropScrew(Ref<GameObject>& screw) {
    co_await waitSeconds(kScrewDelay);
    if (screw) world().destroy(*screw);
}

Routine skruvplattaOutside::Screw1Bort() {
    return dropScrew(Screw1);
}
Routine skruvplattaOutside::Screw2Bort() {
    return dropScrew(Screw2);
}
Routine skruvplattaOutside::Screw3Bort() {
    return dropScrew(Screw3);
}
Routine skruvplattaOutside::Screw4Bort() {
    return dropScrew(Screw4);
}

} // namespace wendra
