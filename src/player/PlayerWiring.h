#pragma once
// How the player's components reach the parts of the game that live in other folders and may
// not be in a build yet: the enemy's brain and eyes, the door button's ray, the capture. They
// are found by their registered names and written field by field, so the player walks, crouches
// and falls without them. Once a build has them, a scene that forgets one is reported once,
// naming the field, and the effect is skipped.
#include "platform/core/Component.h"
#include "platform/core/GameObject.h"

#include <optional>
#include <string_view>

namespace wendra::player {

// The registered component types of the other parts, by the names scenes use.
inline constexpr std::string_view kEnemyBrain = "EnemyAIWendra";
inline constexpr std::string_view kEnemyEye = "EnemyEye";
inline constexpr std::string_view kDoorRay = "openDoors";
inline constexpr std::string_view kCapture = "playerCaught";

bool isRegistered(std::string_view type);

// The component registered as `type` on the object in `holder`: null and silent when the build
// has no such type, null and reported once when the object is missing or lacks it.
Component* partOn(Component& self, std::string_view field, const Ref<GameObject>& holder,
                  std::string_view type);

// Writes the field `name` of `target` (skipped when target is null); a field the component
// lacks, or a value it refuses, is reported once.
void setField(Component& self, Component* target, std::string_view name, const Value& value);

// A flag of `target`; empty when target is null, or (reported once) when it has no such flag.
std::optional<bool> flag(Component& self, Component* target, std::string_view name);

} // namespace wendra::player
