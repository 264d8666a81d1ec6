/*
 * Blinks in a loop that runs through startBlink: update() consumes the flag and starts one
 * routine, which sets it again after two half-second waits.
 */
#include "house/camLampBlink.h"

#include "platform/audio/AudioSource.h"
#include "platform/core/GameObject.h"
#include "platform/core/Registry.h"
#include "platform/render/Renderer.h"

namespace wendra {

WENDRA_REGISTER_COMPONENT(camLampBlink);

void camLampBlink::describe(Fields& f) {
    WENDRA_FIELDS(f, startBlink, soundOff, red, grey, pipljud);
    WENDRA_ROUTINES(f, blinking);
}

void camLampBlink::update(float) {
    if (!startBlink) return;
    startBlink = false;
    startRoutine(blinking());
}

Routine camLampBlink::blinking() {
    show(grey);
    // Leaving here ends the loop on grey, because startBlink stays false.
    if (soundOff) co_return;
    co_await waitSeconds(0.5f);
    show(red);
    // Checked again since soundOff may have changed during the wait.
    if (!soundOff && pipljud)
        if (auto* source = gameObject().getComponent<AudioSource>()) source->playOneShot(pipljud);
    co_await waitSeconds(0.5f);
    startBlink = true;
}

void camLampBlink::show(const std::string& texture) {
    if (auto* r = gameObject().getComponent<Renderer>()) r->material().mainTexture = texture;
}

} // namespace wendra
