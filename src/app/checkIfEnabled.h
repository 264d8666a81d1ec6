#pragma once
// Asks the touch-area play button to fade in again for as long as the menu it belongs to is
// on screen.
#include "app/fadeText.h"
#include "platform/core/Component.h"

namespace wendra {

class checkIfEnabled : public Component {
    WENDRA_COMPONENT(checkIfEnabled)
public:
    void describe(Fields& f) override;
    void update(float dt) override;

    Ref<GameObject> Menu;
    Ref<fadeText> playButton;
};

} // namespace wendra
