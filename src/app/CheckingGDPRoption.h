#pragma once
// The consent panel reached again from the menu's privacy button. Accept and Reject both close it and
// bring the menu buttons back; the answer itself goes to the advertising service.
#include "platform/core/Component.h"

namespace wendra {

class CheckingGDPRoption : public Component {
    WENDRA_COMPONENT(CheckingGDPRoption)
public:
    void describe(Fields& f) override;

    Ref<GameObject> GDPRmenu;
    Ref<GameObject> menuButtons;

    void AcceptGdprButton();
    void RejectGdprButton();
};

} // namespace wendra
