#pragma once
// The picture frame's volume. A player who walks up to it carrying a picture piece puts the
// piece in: the hand copy goes, the piece shows in the frame, the day cycle counts it and the
// place sound plays. The carried flags belong to the inventory, which sits on the game
// controller beside the day cycle.
#include "audio/soundEffects.h"
#include "day/startNewDay.h"
#include "house/InventoryController.h"
#include "platform/core/Component.h"
#include "platform/core/GameObject.h"

namespace wendra {

class tavelbitTrigger : public Component {
    WENDRA_COMPONENT(tavelbitTrigger)
public:
    void describe(Fields& f) override;
    void awake() override;
    void onTriggerStay(Collider& other) override;

    Ref<startNewDay> gameController;                    // the day cycle, beside the inventory
    Ref<GameObject> tb1Ram, tb2Ram, tb3Ram, tb4Ram;     // the pieces in the frame
    Ref<GameObject> tb1Hand, tb2Hand, tb3Hand, tb4Hand; // the pieces as carried
    Ref<GameObject> dropObjectButton, mittenRing;
    Ref<soundEffects> soundHolder;

    static constexpr int kPieces = 4;

private:
    void placePiece(int piece);
    // The InventoryController of gameController's object, found once; a scene that put it
    // elsewhere is reported then and the frame takes nothing.
    Ref<InventoryController> inventory_;
};

} // namespace wendra
