#pragma once
// The way out, told for now by a title alone: it stands a few seconds on black, and the game
// goes back to the main menu.
#include "platform/core/Component.h"

namespace wendra {

class EscapeTitle : public Component {
    WENDRA_COMPONENT(EscapeTitle)
public:
    void describe(Fields& f) override;
    void start() override;

    float titleSeconds = 6; // s the title stands before the menu
    Routine backToMenu();
};

} // namespace wendra
