#pragma once
// The locker's door: it takes itself out of the door button's reach once it has been opened.
#include "platform/core/Component.h"

namespace wendra {

class lockerdoorscript : public Component {
    WENDRA_COMPONENT(lockerdoorscript)
public:
    void describe(Fields& f) override;
    void update(float dt) override;

    bool doorOpen = false;
};

} // namespace wendra
