#pragma once
// Puts knocked-over furniture back at the end of a day and after Wendra has tidied a noise. A
// piece that fell was replaced by a loose copy of itself ("<name>(Clone)"); the clean-up takes
// that copy away and sets a fresh one from the piece's template at the piece's home, under the
// plain name again.
#include "platform/core/Component.h"
#include "platform/core/GameObject.h"

#include <array>
#include <string_view>

namespace wendra {

class furnitureControlls : public Component {
    WENDRA_COMPONENT(furnitureControlls)
public:
    void describe(Fields& f) override;

    // Each piece's template and its home, in the order the clean-up goes through them.
    Ref<GameObject> bordVR, lampaVR, TavlaVR, TavlaRumBV, LampaRumBV, LjusstakeHall, LjusstakeHall2,
        LjusstakeCellar, LitenTavla1, LitenTavla2, LitenTavla3, TavlaSR1, ChairSR1, Galge, LampaSR2,
        LitetBordSR3, TavlaSR3, TavlaKitchen, Tallrik1, Tallrik2, Tallrik3, GallerDoor, WoodenBox, Pedistal,
        Manikin, BurkOH, TavlaOH;
    Ref<Transform> bordVRPos, lampaVRPos, TavlaVRPos, TavlaRumBVPos, LampaRumBVPos, LjusstakeHallPos,
        LjusstakeHallPos2, LjusstakeCellarPos, LitenTavla1Pos, LitenTavla2Pos, LitenTavla3Pos, TavlaSR1Pos,
        ChairSR1Pos, GalgePos, LampaSR2Pos, LitetBordSR3Pos, TavlaSR3Pos, TavlaKitchenPos, Tallrik1Pos,
        Tallrik2Pos, Tallrik3Pos, GallerDoorPos, WoodenBoxPos, PedistalPos, ManikinPos, BurkOHPos, TavlaOHPos;

    // Started by the end of a day and by Wendra's tidying. A clean-up started while another runs
    // waits for it to end, so that no loose copy is replaced twice.
    Routine cleanUp();

    static constexpr double kSettle = 0.5; // s a fresh piece keeps the copy's name

    struct Piece {
        std::string_view name; // the piece's name in the house
        Ref<GameObject> furnitureControlls::*templ;
        Ref<Transform> furnitureControlls::*home;
    };
    static const std::array<Piece, 27>& pieces();

private:
    Routine onePass();
    RoutineHandle pass_; // the clean-up under way
};

} // namespace wendra
