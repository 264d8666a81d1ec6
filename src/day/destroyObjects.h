#pragma once
// Removes another object a set time after this component starts.
#include "platform/core/Component.h"
#include "platform/core/GameObject.h"

namespace wendra {

class destroyObjects : public Component {
    WENDRA_COMPONENT(destroyObjects)
public:
    void describe(Fields& f) override;
    void start() override;

    Ref<GameObject> object; // what to remove
    float timer = 0;        // seconds of game time before it goes

    Routine removeLater();
};

} // namespace wendra
