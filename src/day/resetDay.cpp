/*
 * Sets the closing clips of the house's doors, drawers and cupboards playing, all from one table
 * that pairs each clip with the objects it belongs to.
 */
#include "day/resetDay.h"

#include "platform/core/Registry.h"

#include <initializer_list>

namespace wendra {

WENDRA_REGISTER_COMPONENT(resetDay);

void resetDay::describe(Fields& f) {
    WENDRA_FIELDS(f, door1, door2, door3, door4, door5, door6, door7, door8, door9, door10);
    WENDRA_FIELDS(f, loda1, loda2, loda3, loda4, loda5, loda6, loda7, loda8, loda9, loda10, loda11, loda12);
    WENDRA_FIELDS(f, kylDoor, kitchenDoor1, kitchenDoor2, kitchenDoor3, kitchenDoor4, kitchenDoor5,
                  kitchenDoor6);
    WENDRA_FIELDS(f, vitrinDoor1, vitrinDoor2, vitrinDoor3, vitrinDoor4);
    WENDRA_OPS(f, resetDays);
}

void resetDay::resetDays() {
    // Rows are grouped by clip and not by number, which is why door10 sits with doors 5 and 6. The
    // table holds addresses of the fields, so it uses whatever they refer to at the time of the
    // call. A new door needs a field, an entry in describe and a place in a row here.
    const struct {
        std::initializer_list<Ref<Animation>*> objects;
        const char* clip;
    } table[] = {
        {{&door1, &door2, &door3, &door4}, "InnerdoorClose"},
        {{&door5, &door6, &door10}, "SmallDoorClose"},
        {{&door7, &door8, &door9}, "Garde1Close"},
        {{&loda1, &loda2, &loda11, &loda12}, "Loda1Close"},
        {{&loda3, &loda4, &loda5, &loda6, &loda7, &loda8, &loda9, &loda10}, "Loda2Close"},
        {{&kylDoor}, "KylClose"},
        {{&kitchenDoor1, &kitchenDoor2, &kitchenDoor3, &kitchenDoor4}, "KitchenDoor1Close"},
        {{&kitchenDoor5, &kitchenDoor6}, "KitchenDoor2Close"},
        {{&vitrinDoor1}, "VitrindoorVRLClose"},
        {{&vitrinDoor2}, "VitrindoorVRRClose"},
        {{&vitrinDoor3}, "VitrindoorHallLClose"},
        {{&vitrinDoor4}, "VitrindoorHallClose"},
    };
    for (const auto& row : table)
        for (Ref<Animation>* door : row.objects)
            (*door)->play(row.clip);
}

} // namespace wendra
