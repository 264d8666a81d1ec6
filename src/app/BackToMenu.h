#pragma once
// The in-game menu's "main menu" button: keeps the look sensitivity, forgets the teddy, and
// leaves the house through the game controller.
#include "app/FetchAds.h"
#include "app/saveSensitivityData.h"
#include "audio/backgroundSound.h"
#include "platform/core/Component.h"
#include "platform/ui/Button.h"

namespace wendra {

class BackToMenu : public Component {
    WENDRA_COMPONENT(BackToMenu)
public:
    void describe(Fields& f) override;
    void start() override;

    Ref<saveSensitivityData> savedValue;
    Ref<backgroundSound> soundHolder;
    Ref<FetchAds> gameController;
    bool buttonClicked = false; // carried by the scene, not read
    Ref<Button> btn1;

    void TaskOnClick();
};

} // namespace wendra
