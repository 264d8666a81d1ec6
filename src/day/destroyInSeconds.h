#pragma once
// Removes its own object a moment after it starts.
#include "platform/core/Component.h"

namespace wendra {

class destroyInSeconds : public Component {
    WENDRA_COMPONENT(destroyInSeconds)
public:
    void start() override;

    static constexpr double kLifetime = 1.3; // seconds

    Routine removeLater();
};

} // namespace wendra
