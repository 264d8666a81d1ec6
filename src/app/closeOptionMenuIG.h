#pragma once
// The in-game option menu's close button: the game runs again, the controls the menu hid come
// back (the crouch button not while the player is frozen), and the look sensitivity is stored.
#include "app/clickOptionButtonIG.h"
#include "app/saveSensitivityData.h"
#include "audio/backgroundSound.h"
#include "platform/core/Component.h"
#include "platform/ui/Button.h"
#include "player/PlayerFreeze.h"

namespace wendra {

class closeOptionMenuIG : public Component {
    WENDRA_COMPONENT(closeOptionMenuIG)
public:
    void describe(Fields& f) override;
    void start() override;

    Ref<PlayerFreeze> gameController;
    Ref<GameObject> optionMenu;
    Ref<clickOptionButtonIG> optionButton; // the button that opened the menu, and what it hid
    Ref<GameObject> joystick;
    Ref<GameObject> crouchButton;
    Ref<GameObject> bedButtons;
    Ref<saveSensitivityData> savedValue;
    Ref<backgroundSound> soundHolder;
    Ref<GameObject> carControls;
    Ref<GameObject> diffButtons;
    Ref<Button> btn1;

    void TaskOnClick();
};

} // namespace wendra
