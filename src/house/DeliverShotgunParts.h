#pragma once
// The table where the old shotgun is put together: a player who walks up carrying one of its
// three parts lays it down there, and with the third the parts become the whole gun, with a few
// shells beside it.
#include "platform/core/Assets.h"
#include "platform/core/Component.h"
#include "platform/core/GameObject.h"

namespace wendra {

class InventoryController;

class DeliverShotgunParts : public Component {
    WENDRA_COMPONENT(DeliverShotgunParts)
public:
    void describe(Fields& f) override;
    void onTriggerStay(Collider& other) override;

    Ref<InventoryController> gameController;
    bool shotgunPart1 = false, shotgunPart2 = false, shotgunPart3 = false; // on the table
    Ref<GameObject> shotgunPart1Table, shotgunPart2Table, shotgunPart3Table;
    Ref<GameObject> shotgunPart1Hand, shotgunPart2Hand, shotgunPart3Hand;
    Ref<GameObject> dropObjectButton;
    Ref<GameObject> Shotgun;  // the whole gun, to be picked up
    Ref<GameObject> moreAmmo; // the shells beside it
    AudioClipRef placeObjectSound;

    static constexpr int kParts = 3;
};

} // namespace wendra
