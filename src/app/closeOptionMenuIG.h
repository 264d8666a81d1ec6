#pragma once
// The in-game option menu's close button: the game runs again, the controls the menu hid come
// back (the crouch button not while the player is frozen), and the look sensitivity is stored.
#include "app/saveSensitivityData.h"
#include "platform/core/Component.h"
#include "platform/ui/Button.h"

namespace wendra {

class closeOptionMenuIG : public Component {
    WENDRA_COMPONENT(closeOptionMenuIG)
public:
    void describe(Fields& f) override;
    void start() override;

    Ref<GameObject> gameController; // carries PlayerFreeze
    Ref<GameObject> optionMenu;
    Ref<GameObject> optionButton; // carries the clickOptionButtonIG that opened the menu
    Ref<GameObject> joystick;
    Ref<GameObject> crouchButton;
    Ref<GameObject> bedButtons;
    Ref<GameObject> savedValue;  // carries saveSensitivityData
    Ref<GameObject> soundHolder; // carries backgroundSound
    Ref<GameObject> carControls;
    Ref<GameObject> diffButtons;
    Ref<Button> btn1;

    void TaskOnClick();

private:
    bool playerFrozen();
    Ref<saveSensitivityData> sensitivity_;
};

} // namespace wendra
