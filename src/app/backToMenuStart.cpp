/*
 * Writes two world-wide values once on start, the time scale and the listener volume; the
 * listener's paused state is not among them.
 */
#include "app/backToMenuStart.h"

#include "platform/audio/AudioSystem.h"
#include "platform/core/Registry.h"
#include "platform/core/World.h"

namespace wendra {

WENDRA_REGISTER_COMPONENT(backToMenu);

void backToMenu::start() {
    world().time().timeScale = 1;
    world().audio().setListenerVolume(1);
}

} // namespace wendra
