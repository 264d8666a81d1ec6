#include "hazards/sprayPepper.h"

#include "platform/core/Registry.h"

namespace wendra {

WENDRA_REGISTER_COMPONENT(sprayPepper);

void sprayPepper::describe(Fields& f) {
    WENDRA_FIELDS(f, soundHolder, btn1, sprayTime);
    // Not in the house until the spray's cloud and its count are.
    WENDRA_OPTIONAL_FIELDS(f, spray, checkSpray);
}

} // namespace wendra
