#pragma once
// The older in-game option menu's close button: the controls come back and the game runs again.
#include "platform/core/Component.h"

namespace wendra {

class CloseOptionButton : public Component {
    WENDRA_COMPONENT(CloseOptionButton)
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
