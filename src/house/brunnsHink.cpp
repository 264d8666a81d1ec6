/*
 * Compares its own world height with topY each frame and shuts the winch down on first reaching
 * it.
 */
#include "house/brunnsHink.h"

#include "house/playerVevar.h"
#include "house/vevarBrunnLjud.h"
#include "platform/core/GameObject.h"
#include "platform/core/Registry.h"
#include "platform/core/Transform.h"

namespace wendra {

WENDRA_REGISTER_COMPONENT(brunnsHink);

void brunnsHink::describe(Fields& f) {
    WENDRA_FIELDS(f, winch, topY, hinkUppe);
}

void brunnsHink::update(float) {
    // The hinkUppe latch keeps the shutdown to one run, even if the height later falls below topY.
    if (hinkUppe || transform().position().y < topY) return;
    hinkUppe = true;
    playerVevar& w = *winch;
    w.noMoreVev = true;
    w.playerHoldButton = false;
    w.brunnsVevButton->setActive(false);
    w.brunnsLjud->PlayerVevar = false;
}

} // namespace wendra
