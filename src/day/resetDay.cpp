#include "day/resetDay.h"

#include "platform/core/Registry.h"

namespace wendra {

WENDRA_REGISTER_COMPONENT(resetDay);

void resetDay::describe(Fields& f) {
    WENDRA_FIELDS(f, door1, door2, door3, door4, door5, door6, door7, door8, door9, door10);
    WENDRA_FIELDS(f, loda1, loda2, loda3, loda4, loda5, loda6, loda7, loda8, loda9, loda10, loda11, loda12);
    WENDRA_FIELDS(f, kylDoor, kitchenDoor1, kitchenDoor2, kitchenDoor3, kitchenDoor4, kitchenDoor5,
                  kitchenDoor6);
    WENDRA_FIELDS(f, vitrinDoor1, vitrinDoor2, vitrinDoor3, vitrinDoor4);
}

} // namespace wendra
