/*
 * Raises playButton's scriptReady on each frame in which Menu is active in the hierarchy;
 * fadeText::update() takes the flag down again.
 */
#include "app/checkIfEnabled.h"

#include "platform/core/GameObject.h"
#include "platform/core/Registry.h"

namespace wendra {

WENDRA_REGISTER_COMPONENT(checkIfEnabled);

void checkIfEnabled::describe(Fields& f) {
    WENDRA_FIELDS(f, Menu, playButton);
}

void checkIfEnabled::update(float) {
    if (!Menu->activeInHierarchy()) return;
    playButton->scriptReady = true;
}

} // namespace wendra
