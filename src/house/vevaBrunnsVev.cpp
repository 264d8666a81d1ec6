/*
 * Passes press and release on as flags: both change playerHoldButton, but only release touches the
 * sound.
 */
#include "house/vevaBrunnsVev.h"

#include "house/playerVevar.h"
#include "house/vevarBrunnLjud.h"
#include "platform/core/Registry.h"

namespace wendra {

WENDRA_REGISTER_COMPONENT(vevaBrunnsVev);

void vevaBrunnsVev::describe(Fields& f) {
    WENDRA_FIELDS(f, brunnsVevScriptHolder, brunnsLjud, isDown);
}

void vevaBrunnsVev::onPointerDown() {
    isDown = true;
    brunnsVevScriptHolder->playerHoldButton = true;
}

void vevaBrunnsVev::onPointerUp() {
    isDown = false;
    brunnsVevScriptHolder->playerHoldButton = false;
    // With this cleared, vevarBrunnLjud stops a running sound in its own update.
    brunnsLjud->PlayerVevar = false;
}

} // namespace wendra
