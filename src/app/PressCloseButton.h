#pragma once
// The help screen's close button: the play button comes back and fades in again.
#include "app/fadeText.h"
#include "app/soundEffectsMenu.h"
#include "platform/core/Component.h"

namespace wendra {

class PressCloseButton : public Component {
    WENDRA_COMPONENT(PressCloseButton)
public:
    void describe(Fields& f) override;
    void update(float dt) override;

    Ref<GameObject> HelpMenu;
    Ref<fadeText> playButton;
    Ref<GameObject> quitButton;
    Ref<GameObject> helpButton;
    Ref<GameObject> moreGamesButton;
    Ref<soundEffectsMenu> ljudHolder;

    // Runs once for every finger that lifts off this object's screen texture.
    void pressed();
};

} // namespace wendra
