#pragma once
// The difficulty panel's start button: loads the house behind the loading screen. It answers
// one tap only, so a quick double tap cannot ask for the house twice.
#include "app/ButtonClicks.h"
#include "platform/core/Component.h"
#include "platform/ui/Button.h"

namespace wendra {

class ClickContinueButton : public Component {
    WENDRA_COMPONENT(ClickContinueButton)
public:
    void describe(Fields& f) override;
    void start() override;

    Ref<GameObject> LoadingScreen;
    Ref<ButtonClicks> ljudHolder;
    Ref<GameObject> button; // the button's own object, hidden once used
    bool buttonPressed = false;
    Ref<Button> btn1;

    void TaskOnClick();
};

} // namespace wendra
