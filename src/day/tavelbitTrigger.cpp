/*
 * Moves carried picture pieces from the inventory's flags to the day cycle's. awake finds the
 * inventory once; onTriggerStay then checks the four carried flags while the player is in the
 * volume and hands each piece found to placePiece, which sets the day cycle's flag and swaps the
 * hand copy for the one in the frame.
 */
#include "day/tavelbitTrigger.h"

#include "platform/bodies/Collider.h"
#include "platform/core/Registry.h"
#include "platform/core/World.h"

#include <array>

namespace wendra {

WENDRA_REGISTER_COMPONENT(tavelbitTrigger);

void tavelbitTrigger::describe(Fields& f) {
    WENDRA_FIELDS(f, gameController, tb1Ram, tb2Ram, tb3Ram, tb4Ram, tb1Hand, tb2Hand, tb3Hand, tb4Hand,
                  dropObjectButton, mittenRing, soundHolder);
}

// Trigger callbacks reach a disabled component too, so the inventory is found before any start.
void tavelbitTrigger::awake() {
    GameObject& controller = gameController->gameObject();
    inventory_ = controller.getComponent<InventoryController>();
    if (!inventory_ && gameController)
        world().reportFault(objectPath(&gameObject()) +
                            ".tavelbitTrigger.gameController: " + objectPath(&controller) + " carries no " +
                            std::string(InventoryController::kTypeName));
}

void tavelbitTrigger::onTriggerStay(Collider& other) {
    if (!other.gameObject().compareTag("Player") || !inventory_) return;
    InventoryController& carried = *inventory_;
    // Pointers, so that clearing a flag below changes the inventory itself and not a copy.
    const std::array<bool*, kPieces> flags{&carried.havetb1, &carried.havetb2, &carried.havetb3,
                                           &carried.havetb4};
    for (int piece = 1; piece <= kPieces; ++piece) {
        bool& flag = *flags[std::size_t(piece - 1)];
        if (!flag) continue;
        // Cleared first because this callback repeats while the player stays; otherwise the piece
        // would be placed and its sound asked for again each time.
        flag = false;
        placePiece(piece);
    }
}

void tavelbitTrigger::placePiece(int piece) {
    // Pieces count from 1 and arrays from 0: piece 3 uses index 2, so tb3Ram, tb3Hand and
    // tavelbit3 must share that position.
    const std::array<Ref<GameObject>*, kPieces> inFrame{&tb1Ram, &tb2Ram, &tb3Ram, &tb4Ram};
    const std::array<Ref<GameObject>*, kPieces> inHand{&tb1Hand, &tb2Hand, &tb3Hand, &tb4Hand};
    startNewDay& day = *gameController;
    const std::array<bool*, kPieces> counted{&day.tavelbit1, &day.tavelbit2, &day.tavelbit3, &day.tavelbit4};
    *counted[std::size_t(piece - 1)] = true;
    (*inFrame[std::size_t(piece - 1)])->setActive(true);
    (*inHand[std::size_t(piece - 1)])->setActive(false);
    dropObjectButton->setActive(false);
    mittenRing->setActive(false);
    soundHolder->tavelbitPlace();
}

} // namespace wendra
