#pragma once
// The touch-area options menu's close button: back to the menu buttons, with the main menu's click.
#include "app/ButtonClicks.h"
#include "platform/core/Component.h"

namespace wendra {

class ClickCloseButton : public Component {
    WENDRA_COMPONENT(ClickCloseButton)
public:
    void describe(Fields& f) override;
    void update(float dt) override;

    Ref<GameObject> OptionsMenu;
    Ref<GameObject> MenuButtons;
    Ref<ButtonClicks> ljudHolder;

    // Runs once for every finger that lifts off this object's screen texture.
    void pressed();
};

} // namespace wendra
