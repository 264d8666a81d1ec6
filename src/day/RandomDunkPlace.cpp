/*
 * Leaves the draw to day::showOneOf and keeps the result in number.
 */
#include "day/RandomDunkPlace.h"

#include "day/RandomPlace.h"
#include "platform/core/Registry.h"

namespace wendra {

WENDRA_REGISTER_COMPONENT(RandomDunkPlace);

void RandomDunkPlace::describe(Fields& f) {
    WENDRA_FIELDS(f, dunkPlace1, dunkPlace2, dunkPlace3, dunkPlace4, number);
}

void RandomDunkPlace::start() {
    // List order sets the numbering: 3 means dunkPlace3.
    number = day::showOneOf(*this, {&dunkPlace1, &dunkPlace2, &dunkPlace3, &dunkPlace4});
}

} // namespace wendra
