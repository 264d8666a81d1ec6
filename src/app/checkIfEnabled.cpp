/*
 * Sets scriptReady on the play button's fadeText in each update that finds Menu active.
 */
#include "app/checkIfEnabled.h"

#include "app/Wiring.h"
#include "app/fadeText.h"
#include "platform/core/Registry.h"

namespace wendra {

WENDRA_REGISTER_COMPONENT(checkIfEnabled);

void checkIfEnabled::describe(Fields& f) {
    WENDRA_FIELDS(f, Menu, playButton);
}

void checkIfEnabled::update(float) {
    if (!Menu->activeInHierarchy()) return;
    // Repeated every frame, so a flag cleared elsewhere is set again on the next update; a missing
    // fadeText is likewise reported each time.
    if (auto* play = app::componentOn<fadeText>(playButton, *this, "playButton")) play->scriptReady = true;
}

} // namespace wendra
