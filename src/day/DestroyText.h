#pragma once
// A text copy that removes itself a few seconds after it appears.
#include "platform/core/Component.h"

namespace wendra {

class DestroyText : public Component {
    WENDRA_COMPONENT(DestroyText)
public:
    void start() override;

    static constexpr double kLifetime = 3; // seconds

    Routine removeLater();
};

} // namespace wendra
