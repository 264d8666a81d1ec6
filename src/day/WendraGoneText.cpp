/*
 * While textOnOff is raised, shows the text and counts up to kShown, then resets itself.
 */
#include "day/WendraGoneText.h"

#include "platform/core/Registry.h"

namespace wendra {

WENDRA_REGISTER_COMPONENT(WendraGoneText);

void WendraGoneText::describe(Fields& f) {
    WENDRA_FIELDS(f, textOnOff, timer, text);
}

void WendraGoneText::update(float dt) {
    if (!textOnOff) return;
    text->setEnabled(true);
    // Raising the flag again mid-message does not restart the count.
    timer += dt;
    if (timer > kShown) {
        textOnOff = false;
        timer = 0;
        text->setEnabled(false);
    }
}

} // namespace wendra
