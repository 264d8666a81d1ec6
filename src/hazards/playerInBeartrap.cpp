#include "hazards/playerInBeartrap.h"

#include "platform/core/Registry.h"

namespace wendra {

WENDRA_REGISTER_COMPONENT(playerInBeartrap);

void playerInBeartrap::describe(Fields& f) {
    WENDRA_FIELDS(f, bloodON, bloodHitON, bloodBitenON);
    // Not in the house until the blood overlays are drawn.
    WENDRA_OPTIONAL_FIELDS(f, bloodScreen, bloodScreenHit, bloodScreenBiten, bloodScreenTexture,
                           bloodScreenHitTexture, bloodScreenBitenTexture);
}

} // namespace wendra
