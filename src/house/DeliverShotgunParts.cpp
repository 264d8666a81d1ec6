/*
 * Takes a gun part from the player's hand while they stand in this trigger and shows it on the
 * table, then swaps the three laid parts for the whole gun. The carried flags belong to
 * InventoryController and are cleared here, while the placed flags are kept on this component.
 * Index i must mean the same part in all four arrays.
 */
#include "house/DeliverShotgunParts.h"

#include "house/InventoryController.h"
#include "platform/audio/AudioSource.h"
#include "platform/bodies/Collider.h"
#include "platform/core/Registry.h"

#include <array>

namespace wendra {

WENDRA_REGISTER_COMPONENT(DeliverShotgunParts);

void DeliverShotgunParts::describe(Fields& f) {
    WENDRA_FIELDS(f, gameController, shotgunPart1, shotgunPart2, shotgunPart3, shotgunPart1Table,
                  shotgunPart2Table, shotgunPart3Table, shotgunPart1Hand, shotgunPart2Hand, shotgunPart3Hand,
                  dropObjectButton, Shotgun, moreAmmo, placeObjectSound);
}

void DeliverShotgunParts::onTriggerStay(Collider& other) {
    if (!other.gameObject().compareTag("Player")) return;
    InventoryController& carried = *gameController;
    const std::array<bool*, kParts> have{&carried.havegunDel1, &carried.havegunDel2, &carried.havegunDel3};
    const std::array<bool*, kParts> placed{&shotgunPart1, &shotgunPart2, &shotgunPart3};
    const std::array<Ref<GameObject>*, kParts> onTable{&shotgunPart1Table, &shotgunPart2Table,
                                                       &shotgunPart3Table};
    const std::array<Ref<GameObject>*, kParts> inHand{&shotgunPart1Hand, &shotgunPart2Hand,
                                                      &shotgunPart3Hand};
    // One call lays at most one part; the return at the end of the body leaves a second carried
    // part to a later call.
    for (std::size_t i = 0; i < kParts; ++i) {
        if (!*have[i]) continue;
        (*onTable[i])->setActive(true);
        (*inHand[i])->setActive(false);
        dropObjectButton->setActive(false);
        *have[i] = false;
        *placed[i] = true;
        if (auto* source = gameObject().getComponent<AudioSource>()) source->playOneShot(placeObjectSound);
        // Tested after this part's flag is set, so the order of delivery does not matter: with
        // parts 1 and 3 down, laying part 2 completes the gun.
        if (shotgunPart1 && shotgunPart2 && shotgunPart3) {
            Shotgun->setActive(true);
            moreAmmo->setActive(true);
            for (Ref<GameObject>* part : onTable)
                (*part)->setActive(false);
        }
        return;
    }
}

} // namespace wendra
