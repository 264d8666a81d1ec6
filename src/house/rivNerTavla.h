#pragma once
// A painting hung loose: it falls off the wall when the player or a dart brushes it.
#include "platform/core/Component.h"

namespace wendra {

class rivNerTavla : public Component {
    WENDRA_COMPONENT(rivNerTavla)
public:
    void onTriggerEnter(Collider& other) override;
};

} // namespace wendra
