#pragma once
// The touch-area menu's help button: the help screen replaces the menu's buttons.
#include "app/soundEffectsMenu.h"
#include "platform/core/Component.h"

namespace wendra {

class pressHelpButton : public Component {
    WENDRA_COMPONENT(pressHelpButton)
public:
    void describe(Fields& f) override;
    void update(float dt) override;

    Ref<GameObject> HelpMenu;
    Ref<GameObject> playButton;
    Ref<GameObject> quitButton;
    Ref<GameObject> helpButton;
    Ref<soundEffectsMenu> ljudHolder;

    // Runs once for every finger that lifts off this object's screen texture.
    void pressed();
};

} // namespace wendra
