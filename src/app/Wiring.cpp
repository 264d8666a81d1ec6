/*
 * Words the faults for unwired references, and reads a component's flag through its own field
 * description.
 */
#include "app/Wiring.h"

#include <string>

namespace wendra::app {

void reportMissing(Component& self, std::string_view field, const GameObject* holder, std::string_view type) {
    const std::string at =
        objectPath(&self.gameObject()) + "." + std::string(self.typeName()) + "." + std::string(field);
    // A null holder means the field itself is empty.
    if (holder)
        self.world().reportFault(at + ": " + objectPath(holder) + " carries no " + std::string(type));
    else
        self.world().reportFault(at + " is not set");
}

std::optional<bool> boolField(Component& c, std::string_view name) {
    Fields f;
    c.describe(f);
    const FieldSlot* slot = f.findField(name);
    // The kind is checked before the cast below, so a field of another type gives empty, just like
    // an unknown name.
    if (!slot || slot->type->kind != FieldKind::Bool) return std::nullopt;
    return *static_cast<const bool*>(slot->ptr);
}

} // namespace wendra::app
