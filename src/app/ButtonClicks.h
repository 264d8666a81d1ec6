#pragma once
// The main menu's clicks: each plays once where this object stands, on a sound of its own, so
// a click never cuts another short.
#include "platform/core/Assets.h"
#include "platform/core/Component.h"

namespace wendra {

class ButtonClicks : public Component {
    WENDRA_COMPONENT(ButtonClicks)
public:
    void describe(Fields& f) override;

    AudioClipRef buttonclick;
    AudioClipRef bearTrap;

    void clickButton();
    void beartrap();
};

} // namespace wendra
