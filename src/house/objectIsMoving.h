#pragma once
// A thing lying in a drawer rides along with it when the drawer slides.
#include "platform/core/Component.h"

namespace wendra {

class objectIsMoving : public Component {
    WENDRA_COMPONENT(objectIsMoving)
public:
    void onTriggerEnter(Collider& other) override;
};

} // namespace wendra
