/*
 * Activates the drawn place and leaves the others untouched.
 */
#include "day/RandomPlace.h"

#include "platform/core/World.h"

namespace wendra::day {

int showOneOf(Component& owner, std::initializer_list<Ref<GameObject>*> places) {
    // The upper bound is exclusive: three places give range(1, 4).
    const int drawn = owner.world().random().range(1, int(places.size()) + 1);
    (**(places.begin() + (drawn - 1)))->setActive(true);
    return drawn;
}

} // namespace wendra::day
