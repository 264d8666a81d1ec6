/*
 * Draws one of its three places through day::showOneOf when it starts.
 */
#include "day/RandomKofotPlace.h"

#include "day/RandomPlace.h"
#include "platform/core/Registry.h"

namespace wendra {

WENDRA_REGISTER_COMPONENT(RandomKofotPlace);

void RandomKofotPlace::describe(Fields& f) {
    WENDRA_FIELDS(f, kofotPlace1, kofotPlace2, kofotPlace3, number);
}

void RandomKofotPlace::start() {
    // The number is the position in this list: 1 is kofotPlace1.
    number = day::showOneOf(*this, {&kofotPlace1, &kofotPlace2, &kofotPlace3});
}

} // namespace wendra
