#pragma once
// Starts the advertising service once per run, with the consent answer the player gave on an
// earlier run (none yet means non-personalised).
#include "platform/core/Component.h"

namespace wendra {

class InitAds : public Component {
    WENDRA_COMPONENT(InitAds)
public:
    void awake() override;
};

} // namespace wendra
