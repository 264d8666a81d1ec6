/*
 * Resets the world's clock and audio listener at start, since both are shared beyond this object,
 * and plays the button click on request.
 */
#include "app/soundEffectsMenu.h"

#include "platform/audio/AudioSource.h"
#include "platform/audio/AudioSystem.h"
#include "platform/core/Registry.h"
#include "platform/core/World.h"

namespace wendra {

WENDRA_REGISTER_COMPONENT(soundEffectsMenu);

void soundEffectsMenu::describe(Fields& f) {
    WENDRA_FIELDS(f, knappLjud);
    WENDRA_OPS(f, buttonClick);
}

void soundEffectsMenu::start() {
    world().time().timeScale = 1;
    world().audio().setListenerPaused(false);
    world().audio().setListenerVolume(1);
}

void soundEffectsMenu::buttonClick() {
    // Looked up at each click; a missing source costs the sound and a report, nothing more.
    if (auto* source = gameObject().getComponent<AudioSource>())
        source->playOneShot(knappLjud);
    else
        world().reportFault(objectPath(&gameObject()) +
                            ".soundEffectsMenu needs an AudioSource for its click");
}

} // namespace wendra
