#pragma once
// The in-game option button: freezes the game and opens the option menu over it, hiding the
// play controls. It remembers which of them were on screen, so that closing the menu brings
// back those and only those.
#include "audio/backgroundSound.h"
#include "platform/core/Component.h"
#include "platform/ui/Button.h"

#include <vector>

namespace wendra {

class clickOptionButtonIG : public Component {
    WENDRA_COMPONENT(clickOptionButtonIG)
public:
    void describe(Fields& f) override;

    Ref<GameObject> optionMenu;
    Ref<GameObject> optionButton;
    Ref<GameObject> joystick;
    Ref<GameObject> crouchButton;
    Ref<GameObject> bedButtons;
    Ref<backgroundSound> soundHolder;
    Ref<GameObject> carControls;
    Ref<GameObject> diffButtons;
    Ref<Button> btn1; // carried by the scene; the handler is bound there

    // The controls the last opening hid, for closeOptionMenuIG.
    std::vector<Ref<GameObject>> hiddenByMenu;

    void TaskOnClick();
};

} // namespace wendra
