#include "day/tavelbitTrigger.h"

#include "platform/bodies/Collider.h"
#include "platform/core/Registry.h"
#include "platform/core/World.h"

#include <array>
#include <string>

namespace wendra {

WENDRA_REGISTER_COMPONENT(tavelbitTrigger);

namespace {
// The inventory comes with the item handling of the house; until a build has it nobody can
// carry a piece, so the frame has nothing to take.
constexpr std::string_view kInventory = "InventoryController";
} // namespace

void tavelbitTrigger::describe(Fields& f) {
    WENDRA_FIELDS(f, gameController, tb1Ram, tb2Ram, tb3Ram, tb4Ram, tb1Hand, tb2Hand, tb3Hand, tb4Hand,
                  dropObjectButton, mittenRing, soundHolder);
}

void tavelbitTrigger::onTriggerStay(Collider& other) {
    if (!other.gameObject().compareTag("Player")) return;
    Component* carried = inventory();
    if (!carried) return;
    Fields flags;
    carried->describe(flags);
    for (int piece = 1; piece <= kPieces; ++piece)
        if (takeCarried(flags, *carried, piece)) placePiece(piece);
}

Component* tavelbitTrigger::inventory() {
    if (!ComponentRegistry::instance().find(kInventory)) return nullptr;
    GameObject& controller = gameController->gameObject();
    Component* c = controller.getComponent(kInventory);
    if (!c)
        world().reportFault(objectPath(&gameObject()) + ".tavelbitTrigger.gameController: " +
                            objectPath(&controller) + " carries no " + std::string(kInventory));
    return c;
}

// Clears the carried flag of the piece and says whether it was set.
bool tavelbitTrigger::takeCarried(const Fields& flags, Component& inventory, int piece) {
    const std::string flag = "havetb" + std::to_string(piece);
    const FieldSlot* slot = flags.findField(flag);
    if (!slot || slot->type->kind != FieldKind::Bool) {
        world().reportFault(objectPath(&gameObject()) + ".tavelbitTrigger.gameController: the " +
                            std::string(kInventory) + " of " + objectPath(&inventory.gameObject()) +
                            " has no flag " + flag);
        return false;
    }
    bool& carried = *static_cast<bool*>(slot->ptr);
    if (!carried) return false;
    carried = false;
    return true;
}

void tavelbitTrigger::placePiece(int piece) {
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
