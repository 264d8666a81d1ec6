#include "house/enableDisableCarve.h"

#include "platform/core/GameObject.h"
#include "platform/core/Registry.h"
#include "platform/navmesh/Navigation.h"

namespace wendra {

WENDRA_REGISTER_COMPONENT(enableDisableCarve);

void enableDisableCarve::describe(Fields& f) {
    WENDRA_FIELDS(f, doorOpenCarve);
    WENDRA_OPTIONAL_FIELDS(f, Innerdoor);
}

void enableDisableCarve::start() {
    Innerdoor = Ref<NavObstacle>(gameObject().getComponent<NavObstacle>());
}

void enableDisableCarve::update(float) {
    // Written only when it changes: the navigation cuts the mesh again for every change it sees.
    const bool carve = doorOpenCarve ? enabled() : !enabled();
    if (Innerdoor && Innerdoor->carving != carve) Innerdoor->carving = carve;
}

} // namespace wendra
