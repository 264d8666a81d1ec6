/*
 * Runs the logo as one routine of timed waits. Added up, the sting comes at 3.4 seconds, the smear
 * at 5.4, the plain logo at 5.45 and the menu load at about 10.45.
 */
#include "app/splashScreenStart.h"

#include "platform/audio/AudioSource.h"
#include "platform/core/Registry.h"
#include "platform/core/Scene.h"
#include "platform/core/World.h"

namespace wendra {

WENDRA_REGISTER_COMPONENT(splashScreenStart);

void splashScreenStart::describe(Fields& f) {
    WENDRA_FIELDS(f, sound, sound2, kestrumVanlig, kestrumUtsmetad, kestrum);
}

void splashScreenStart::start() {
    startRoutine(showLogo());
}

Routine splashScreenStart::showLogo() {
    co_await waitSeconds(kBeforeSting);
    // A missing source is reported and the routine goes on, so the menu still loads.
    if (auto* source = gameObject().getComponent<AudioSource>())
        source->playOneShot(sound2);
    else
        world().reportFault(objectPath(&gameObject()) +
                            ".splashScreenStart needs an AudioSource for its sting");
    co_await waitSeconds(kBeforeSmear);
    kestrum->sprite = kestrumUtsmetad;
    co_await waitSeconds(kSmear);
    kestrum->sprite = kestrumVanlig;
    co_await waitSeconds(kBeforeMenu);
    world().scenes().loadScene("Menu");
}

} // namespace wendra
