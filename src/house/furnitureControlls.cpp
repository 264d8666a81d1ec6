/*
 * Walks a fixed table of furniture and swaps each loose copy it finds for a fresh one at the
 * piece's home. The way in is cleanUp(): it queues behind a pass under way, then starts onePass()
 * and waits for it through pass_, the handle that callers share. The pass takes names, templates
 * and homes from pieces(), so the same row drives the search, the placing and the renaming.
 */
#include "house/furnitureControlls.h"

#include "platform/core/Registry.h"
#include "platform/core/World.h"

#include <string>

namespace wendra {

WENDRA_REGISTER_COMPONENT(furnitureControlls);

void furnitureControlls::describe(Fields& f) {
    WENDRA_FIELDS(f, bordVR, bordVRPos, lampaVR, lampaVRPos, TavlaVR, TavlaVRPos, TavlaRumBV, TavlaRumBVPos,
                  LampaRumBV, LampaRumBVPos, LjusstakeHall, LjusstakeHallPos, LjusstakeHall2,
                  LjusstakeHallPos2, LjusstakeCellar, LjusstakeCellarPos, LitenTavla1, LitenTavla1Pos,
                  LitenTavla2, LitenTavla2Pos);
    WENDRA_FIELDS(f, LitenTavla3, LitenTavla3Pos, TavlaSR1, TavlaSR1Pos, ChairSR1, ChairSR1Pos, Galge,
                  GalgePos, LampaSR2, LampaSR2Pos, LitetBordSR3, LitetBordSR3Pos, TavlaSR3, TavlaSR3Pos,
                  TavlaKitchen, TavlaKitchenPos, Tallrik1, Tallrik1Pos, Tallrik2, Tallrik2Pos);
    WENDRA_FIELDS(f, Tallrik3, Tallrik3Pos, GallerDoor, GallerDoorPos, WoodenBox, WoodenBoxPos, Pedistal,
                  PedistalPos, Manikin, ManikinPos, BurkOH, BurkOHPos, TavlaOH, TavlaOHPos);
    WENDRA_ROUTINES(f, cleanUp);
}

// Member pointers rather than references let one static table serve whichever component runs the
// pass. The name is the one found in the world, not the field's: bordVR goes by "LitetBordVR". A
// new piece needs its fields, their entry in describe() and a row here.
const std::array<furnitureControlls::Piece, 27>& furnitureControlls::pieces() {
    using F = furnitureControlls;
    // The count has to follow the rows: one row too few still compiles and leaves an entry with an
    // empty name and null member pointers.
    static const std::array<Piece, 27> table{{
        {"LitetBordVR", &F::bordVR, &F::bordVRPos},
        {"LampaVR", &F::lampaVR, &F::lampaVRPos},
        {"TavlaVR", &F::TavlaVR, &F::TavlaVRPos},
        {"RumBVTavla", &F::TavlaRumBV, &F::TavlaRumBVPos},
        {"RumBVLampa", &F::LampaRumBV, &F::LampaRumBVPos},
        {"LjusstakeHall", &F::LjusstakeHall, &F::LjusstakeHallPos},
        {"LjusstakeHall2", &F::LjusstakeHall2, &F::LjusstakeHallPos2},
        {"LjusstakeCellar", &F::LjusstakeCellar, &F::LjusstakeCellarPos},
        {"LitenTavla1", &F::LitenTavla1, &F::LitenTavla1Pos},
        {"LitenTavla2", &F::LitenTavla2, &F::LitenTavla2Pos},
        {"LitenTavla3", &F::LitenTavla3, &F::LitenTavla3Pos},
        {"TavlaSR1", &F::TavlaSR1, &F::TavlaSR1Pos},
        {"ChairSR1", &F::ChairSR1, &F::ChairSR1Pos},
        {"Galge", &F::Galge, &F::GalgePos},
        {"LampaSR2", &F::LampaSR2, &F::LampaSR2Pos},
        {"LitetBordSR3", &F::LitetBordSR3, &F::LitetBordSR3Pos},
        {"TavlaSR3", &F::TavlaSR3, &F::TavlaSR3Pos},
        {"TavlaKitchen", &F::TavlaKitchen, &F::TavlaKitchenPos},
        {"Tallrik1", &F::Tallrik1, &F::Tallrik1Pos},
        {"Tallrik2", &F::Tallrik2, &F::Tallrik2Pos},
        {"Tallrik3", &F::Tallrik3, &F::Tallrik3Pos},
        {"GallerDoor", &F::GallerDoor, &F::GallerDoorPos},
        {"WoodenBox", &F::WoodenBox, &F::WoodenBoxPos},
        {"Pedistal", &F::Pedistal, &F::PedistalPos},
        {"ManikinDoll", &F::Manikin, &F::ManikinPos},
        {"MetalCanOuthouse", &F::BurkOH, &F::BurkOHPos},
        {"OldHouseTavla", &F::TavlaOH, &F::TavlaOHPos},
    }};
    return table;
}

Routine furnitureControlls::cleanUp() {
    // Checked again after every wait: of two clean-ups waiting, the first to go takes the turn.
    while (!pass_.done())
        co_await nextFrame();
    // Nothing suspends between the last check of pass_ and this line, so two waiting clean-ups
    // cannot both start a pass.
    pass_ = startRoutine(onePass());
    co_await pass_;
}

// Takes at most one loose copy per piece, and a piece without one costs no wait. With three fallen
// pieces a pass lasts about 3 * 0.5 = 1.5 s.
Routine furnitureControlls::onePass() {
    for (const Piece& piece : pieces()) {
        // For "Galge" this is "Galge(Clone)", which the fresh copy also bears until it is renamed
        // below.
        const std::string copyName = std::string(piece.name) + "(Clone)";
        GameObject* loose = world().find(copyName);
        if (!loose) continue;
        world().destroy(*loose);
        Transform& home = *(this->*piece.home);
        world().instantiate(*(this->*piece.templ), home.position(), home.rotation());
        co_await waitSeconds(kSettle);
        // The loose copy went at the end of its frame: the copy's name now finds the fresh one.
        if (GameObject* fresh = world().find(copyName)) fresh->setName(std::string(piece.name));
    }
}

} // namespace wendra
