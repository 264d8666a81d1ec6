#pragma once
// The touch-area difficulty menu's back button: back to the main menu.
#include "app/soundEffectsMenu.h"
#include "platform/core/Component.h"

namespace wendra {

class ClickBackButton : public Component {
    WENDRA_COMPONENT(ClickBackButton)
public:
    void describe(Fields& f) override;
    void update(float dt) override;

    Ref<GameObject> Menu;
    Ref<GameObject> difficultyMenu;
    Ref<soundEffectsMenu> ljudHolder;

    // Runs once for every finger that lifts off this object's screen texture.
    void pressed();
};

} // namespace wendra
