#pragma once
// The menu's play button: swaps the menu for the difficulty and option panel. It answers once
// per visit to the menu, so a second tap cannot stack the panel's sounds or hide it again; the
// panel's back button swaps them back and makes the next visit count.
#include "app/ButtonClicks.h"
#include "platform/core/Component.h"
#include "platform/ui/Button.h"

namespace wendra {

class ClickPlayButton : public Component {
    WENDRA_COMPONENT(ClickPlayButton)
public:
    void describe(Fields& f) override;
    void start() override;

    Ref<GameObject> allButtons; // the main menu buttons
    Ref<ButtonClicks> ljudHolder;
    Ref<GameObject> OptionButtons;    // the difficulty and option panel
    Ref<GameObject> Menubackground;   // the main menu's picture
    Ref<GameObject> optionbackground; // the panel's picture
    bool buttonPressed = false;
    bool buttonsounds = false; // carried by the scene, not read
    Ref<Button> btn1;

    void TaskOnClick();
    void TaskOnBack();
};

} // namespace wendra
