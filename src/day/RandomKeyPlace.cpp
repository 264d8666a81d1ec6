/*
 * Has day::showOneOf draw and show a place at start.
 */
#include "day/RandomKeyPlace.h"

#include "day/RandomPlace.h"
#include "platform/core/Registry.h"

namespace wendra {

WENDRA_REGISTER_COMPONENT(RandomKeyPlace);

void RandomKeyPlace::describe(Fields& f) {
    WENDRA_FIELDS(f, keyPlace1, keyPlace2, keyPlace3, number);
}

void RandomKeyPlace::start() {
    // Keep the list in field order, so that 2 means keyPlace2.
    number = day::showOneOf(*this, {&keyPlace1, &keyPlace2, &keyPlace3});
}

} // namespace wendra
