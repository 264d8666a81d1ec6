#pragma once
// The older in-game option button: a finger lifting off it opens the option menu and freezes the game.
#include "platform/core/Component.h"

namespace wendra {

class PressOptionButton : public Component {
    WENDRA_COMPONENT(PressOptionButton)
public:
    void describe(Fields& f) override;
    void update(float dt) override;

    Ref<GameObject> optionMenu;
    Ref<GameObject> joystick;
    Ref<GameObject> joystickRing;
    Ref<GameObject> mapButton;
    Ref<GameObject> swordButton;
    Ref<GameObject> allapapperslappar;
    Ref<GameObject> pianoCollider;

    // Runs once for every finger that lifts off this object's screen texture.
    void pressed();
};

} // namespace wendra
