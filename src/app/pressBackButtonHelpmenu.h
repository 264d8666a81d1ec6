#pragma once
// The help screen's back button: the menu's buttons return.
#include "app/soundEffectsMenu.h"
#include "platform/core/Component.h"

namespace wendra {

class pressBackButtonHelpmenu : public Component {
    WENDRA_COMPONENT(pressBackButtonHelpmenu)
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
