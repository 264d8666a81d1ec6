#pragma once
// The main menu's first question: until the player has answered the consent question once, the
// menu opens on it instead of on the menu buttons.
#include "platform/core/Component.h"

namespace wendra {

class StartTheApp : public Component {
    WENDRA_COMPONENT(StartTheApp)
public:
    void describe(Fields& f) override;
    void start() override;

    Ref<GameObject> GDPRmenu;    // the consent panel
    Ref<GameObject> menuButtons; // the main menu buttons
};

} // namespace wendra
