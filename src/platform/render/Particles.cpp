/*
 * Registers the particle effect and exposes its settings, the play and stop operations and the
 * computed isEmitting property.
 */
#include "platform/render/Particles.h"

#include "platform/core/Registry.h"

namespace wendra {

WENDRA_REGISTER_COMPONENT(Particles);

void Particles::describe(Fields& f) {
    WENDRA_FIELDS(f, emitting, rate, lifetime, startSize, startSpeed, color);
    WENDRA_OPS(f, play, stop);
    f.prop("isEmitting", [this] { return Value(isEmitting()); });
}

} // namespace wendra
