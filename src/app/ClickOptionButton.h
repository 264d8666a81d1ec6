#pragma once
// The options button of the older touch-area main menu: it sinks a little under the finger and
// opens the options when the finger lifts.
#include "app/ButtonClicks.h"
#include "platform/core/Component.h"

namespace wendra {

class ClickOptionButton : public Component {
    WENDRA_COMPONENT(ClickOptionButton)
public:
    void describe(Fields& f) override;
    void update(float dt) override;

    Ref<ButtonClicks> ljudHolder;
    Ref<GameObject> OptionsMenu;
    Ref<GameObject> MenuButtons;
    bool buttonPressed = false;
    bool buttonsounds = false; // the press has clicked

    static constexpr Vec3 kPressed{-0.25f, -0.04f, 2}, kAtRest{-0.28f, -0.04f, 2}; // local positions
};

} // namespace wendra
