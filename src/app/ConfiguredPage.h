#pragma once
// The menu's links to the studio's pages. Their addresses live in assets/config.json, once,
// rather than in every scene that links to them.
#include "platform/core/Component.h"

#include <string_view>

namespace wendra::app {

// Opens the web page whose address assets/config.json gives under `key`.
void openConfiguredPage(Component& self, std::string_view key);

} // namespace wendra::app
