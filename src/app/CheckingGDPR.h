#pragma once
// The consent panel the menu opens on at the first run. Accept and Reject both close it and
// bring the menu buttons back; the answer itself goes to the advertising service.
#include "platform/core/Component.h"

namespace wendra {

class CheckingGDPR : public Component {
    WENDRA_COMPONENT(CheckingGDPR)
public:
    void describe(Fields& f) override;

    Ref<GameObject> GDPRmenu;
    Ref<GameObject> menuButtons;

    void AcceptGdprButton();
    void RejectGdprButton();
};

} // namespace wendra
