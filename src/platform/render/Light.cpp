/*
 * Registers Light as a component and lists its fields by name.
 */
#include "platform/render/Light.h"

#include "platform/core/Registry.h"

namespace wendra {

WENDRA_REGISTER_COMPONENT(Light);

void Light::describe(Fields& f) {
    WENDRA_FIELDS(f, kind, color, intensity, range, spotAngle);
}

} // namespace wendra
