/*
 * Shifts the tile one fixed step in its parent's space, then sounds the scrape at the new place.
 * With no flag set it neither moves nor sounds.
 */
#include "house/plattaflyttas.h"

#include "platform/audio/AudioSystem.h"
#include "platform/core/GameObject.h"
#include "platform/core/Registry.h"
#include "platform/core/Transform.h"
#include "platform/core/World.h"

namespace wendra {

WENDRA_REGISTER_COMPONENT(plattaflyttas);

void plattaflyttas::describe(Fields& f) {
    WENDRA_FIELDS(f, Upp, H, Ner, V, flyttaPlatta);
    WENDRA_OPS(f, MovePlatta);
}

void plattaflyttas::MovePlatta() {
    Vec3 step{0};
    if (Upp)
        step.z = -kStep;
    else if (H)
        step.x = -kStep;
    else if (Ner)
        step.z = kStep;
    else if (V)
        step.x = kStep;
    else
        return;
    // With Upp and H both set, a tile at local (1, 0, 1) ends at (1, 0, 0.5).
    transform().setLocalPosition(transform().localPosition() + step);
    if (flyttaPlatta) world().audio().playClipAtPoint(flyttaPlatta, transform().position());
}

} // namespace wendra
