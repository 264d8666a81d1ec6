#pragma once
// The older touch-area menus answer fingers on legacy screen textures rather than buttons.
#include "platform/core/Component.h"

namespace wendra::app {

// How many touches ended this frame on the legacy screen texture of the component's own object.
// A finger that slid off before lifting does not count.
int touchesEndedOnOwnTexture(Component& self);

} // namespace wendra::app
