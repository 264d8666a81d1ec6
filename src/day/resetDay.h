#pragma once
// Closes the house's doors, drawers and cupboards at the end of a day, each by playing its
// closing clip whether it stands open or not.
#include "platform/animation/Animation.h"
#include "platform/core/Component.h"
#include "platform/core/GameObject.h"

namespace wendra {

class resetDay : public Component {
    WENDRA_COMPONENT(resetDay)
public:
    void describe(Fields& f) override;

    // Inner doors 1 to 4, small doors 5, 6 and 10, wardrobe doors 7 to 9.
    Ref<Animation> door1, door2, door3, door4, door5, door6, door7, door8, door9, door10;
    // Drawers 1, 2, 11 and 12 close with "Loda1Close", 3 to 10 with "Loda2Close".
    Ref<Animation> loda1, loda2, loda3, loda4, loda5, loda6, loda7, loda8, loda9, loda10, loda11, loda12;
    Ref<Animation> kylDoor;
    // Kitchen cupboards 1 to 4 close with "KitchenDoor1Close", 5 and 6 with "KitchenDoor2Close".
    Ref<Animation> kitchenDoor1, kitchenDoor2, kitchenDoor3, kitchenDoor4, kitchenDoor5, kitchenDoor6;
    // The display cabinets' doors: VRL, VRR, the hall's left and the hall's right.
    Ref<Animation> vitrinDoor1, vitrinDoor2, vitrinDoor3, vitrinDoor4;

    // Plays every close clip of the table, open or not: a closed door's clip leaves it closed.
    void resetDays();
};

} // namespace wendra
