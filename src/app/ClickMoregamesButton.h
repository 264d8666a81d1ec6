#pragma once
// The menu's "more games" button: the studio's page of its other games, in the system browser.
#include "app/ButtonClicks.h"
#include "platform/core/Component.h"
#include "platform/ui/Button.h"

namespace wendra {

class ClickMoregamesButton : public Component {
    WENDRA_COMPONENT(ClickMoregamesButton)
public:
    void describe(Fields& f) override;
    void start() override;

    Ref<ButtonClicks> ljudHolder;
    bool buttonPressed = false; // carried by the scene, not read
    bool buttonsounds = false;  // carried by the scene, not read
    Ref<Button> btn1;

    void TaskOnClick();

    static constexpr const char* kPageKey = "moreGamesUrl"; // in assets/config.json
};

} // namespace wendra
