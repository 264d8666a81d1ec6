#pragma once
// What the player's components still reach other parts of the game through until they hold
// them as typed references: a component found on a field's object, a fault naming that field,
// a flag read by name. Nothing outside src/player uses it; it goes with the player's own wiring.
#include "game/Listeners.h"
#include "platform/core/GameObject.h"
#include "platform/core/World.h"

#include <optional>
#include <string_view>

namespace wendra::app {

using game::listenToClicks;
using game::listenToToggle;

void reportMissing(Component& self, std::string_view field, const GameObject* holder, std::string_view type);

template <class T> T* componentOn(const Ref<GameObject>& holder, Component& self, std::string_view field) {
    GameObject* o = holder.get();
    T* t = o ? o->getComponent<T>() : nullptr;
    if (!t) reportMissing(self, field, o, T::kTypeName);
    return t;
}

// A flag of a component of another part of the game, read by its field name; empty when the
// component has no such flag.
std::optional<bool> boolField(Component& c, std::string_view name);

} // namespace wendra::app
