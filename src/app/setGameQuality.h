#pragma once
// Applies the stored graphics quality and brightness when its scene starts.
#include "platform/core/Component.h"

namespace wendra {

class setGameQuality : public Component {
    WENDRA_COMPONENT(setGameQuality)
public:
    void start() override;
};

} // namespace wendra
