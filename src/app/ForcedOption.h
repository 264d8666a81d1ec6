#pragma once
// The darker and extra-lock toggles work alike: each mirrors its own key, except that while
// Extreme forces the option ("fogOnExtreme") the toggle is not switched off by the key and
// switching it on stores nothing, so the player's own choice survives a later difficulty.
// Mirroring sets the control quietly: only the player's own changes run its handlers.
#include "platform/core/World.h"
#include "platform/ui/Toggle.h"

#include <string_view>

namespace wendra::app {

void mirrorForcedOption(World& world, Toggle& toggle, std::string_view key);
void forcedOptionChanged(World& world, Toggle& toggle, std::string_view key, bool on);

} // namespace wendra::app
