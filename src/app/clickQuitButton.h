#pragma once
// The menu's quit button.
#include "app/ButtonClicks.h"
#include "platform/core/Component.h"
#include "platform/ui/Button.h"

namespace wendra {

class clickQuitButton : public Component {
    WENDRA_COMPONENT(clickQuitButton)
public:
    void describe(Fields& f) override;
    void start() override;

    Ref<ButtonClicks> ljudHolder;
    bool buttonPressed = false; // carried by the scene, not read
    bool buttonsounds = false;  // carried by the scene, not read
    Ref<Button> btn1;

    void TaskOnClick();
};

} // namespace wendra
