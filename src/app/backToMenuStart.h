#pragma once
// backToMenu: whatever the game left behind (a paused clock, a muted listener), the menu starts
// at normal speed and full volume. Its files are not named after the class because BackToMenu
// (the in-game button) differs from it only in case, which case-insensitive file systems merge.
#include "platform/core/Component.h"

namespace wendra {

class backToMenu : public Component {
    WENDRA_COMPONENT(backToMenu)
public:
    void start() override;
};

} // namespace wendra
