#pragma once
// Which of the four dunk places holds its item this run; the drawn place is shown, the others stay hidden.
#include "platform/core/Component.h"
#include "platform/core/GameObject.h"

namespace wendra {

class RandomDunkPlace : public Component {
    WENDRA_COMPONENT(RandomDunkPlace)
public:
    void describe(Fields& f) override;
    void start() override;

    Ref<GameObject> dunkPlace1, dunkPlace2, dunkPlace3, dunkPlace4;
    int number = 0; // the place drawn this time, 1 to 4
};

} // namespace wendra
