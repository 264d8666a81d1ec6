#pragma once
// The ways from the house back to the main menu, on the game controller. A paused game leaves
// at normal speed, so the menu never opens frozen.
#include "platform/core/Component.h"

namespace wendra {

class FetchAds : public Component {
    WENDRA_COMPONENT(FetchAds)
public:
    void describe(Fields& f) override;

    Ref<GameObject> blackScreen; // covers the house while the menu loads
    Ref<GameObject> optionMenu;  // the in-game option menu
    Ref<GameObject> wendra;      // Wendra's object

    void toMainMenu();
    void readyToMainMenu();
};

} // namespace wendra
