/*
 * Reaches components by type name and their fields by field name, so callers need no header of the
 * other part. A caller usually gets a target from partOn and passes it to setField or flag, which
 * both accept null and do nothing with it. Faults go to the world's report with the path of the
 * component that asked.
 */
#include "player/PlayerWiring.h"

#include "platform/core/GameObject.h"
#include "platform/core/Registry.h"
#include "platform/core/World.h"

#include <string>

namespace wendra::player {

namespace {
std::string who(const Component& self) {
    return objectPath(&self.gameObject()) + "." + std::string(self.typeName());
}
} // namespace

bool isRegistered(std::string_view type) {
    return ComponentRegistry::instance().find(type) != nullptr;
}

Component* partOn(Component& self, std::string_view field, const Ref<GameObject>& holder,
                  std::string_view type) {
    // Asked before the holder is looked at, so an unset holder stays silent too when the type is
    // not registered.
    if (!isRegistered(type)) return nullptr;
    GameObject* o = holder.get();
    Component* c = o ? o->getComponent(type) : nullptr;
    if (!c)
        self.world().reportFault(
            who(self) + "." + std::string(field) +
            (o ? ": " + objectPath(o) + " carries no " + std::string(type) : " is not set"));
    return c;
}

void setField(Component& self, Component* target, std::string_view name, const Value& value) {
    if (!target) return;
    Fields f;
    // The slots point into the target itself, so setting through slot->ptr changes the live
    // component.
    target->describe(f);
    const FieldSlot* slot = f.findField(name);
    std::string error = slot ? slot->type->set(slot->ptr, value, &self.world())
                             : std::string(target->typeName()) + " has no field " + std::string(name);
    // An empty error means the value was taken.
    if (!error.empty())
        self.world().reportFault(who(self) + " writes " + objectPath(&target->gameObject()) + "." +
                                 std::string(target->typeName()) + "." + std::string(name) + ": " + error);
}

std::optional<bool> flag(Component& self, Component* target, std::string_view name) {
    if (!target) return std::nullopt;
    Fields f;
    target->describe(f);
    const FieldSlot* slot = f.findField(name);
    std::optional<bool> v;
    // The kind is checked before the cast, since ptr carries no type of its own.
    if (slot && slot->type->kind == FieldKind::Bool) v = *static_cast<const bool*>(slot->ptr);
    if (!v)
        self.world().reportFault(who(self) + " reads " + objectPath(&target->gameObject()) + "." +
                                 std::string(target->typeName()) + ": it has no flag " + std::string(name));
    return v;
}

} // namespace wendra::player
