#pragma once
// The start button's other half: clears the panel away behind the loading screen while the
// house loads. Like its partner it answers one tap only.
#include "app/ButtonClicks.h"
#include "platform/core/Component.h"
#include "platform/ui/Button.h"

namespace wendra {

class ClickContinueButton2 : public Component {
    WENDRA_COMPONENT(ClickContinueButton2)
public:
    void describe(Fields& f) override;
    void start() override;

    Ref<GameObject> LoadingScreen;
    Ref<GameObject> allButtons;       // the difficulty and option panel
    Ref<GameObject> optionBackground; // the panel's picture
    Ref<ButtonClicks> ljudHolder;
    bool buttonPressed = false;
    Ref<Button> btn1;

    void TaskOnClick();
};

} // namespace wendra
