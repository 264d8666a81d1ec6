#pragma once
// Which of the three kofot places holds its item this run; the drawn place is shown, the others stay hidden.
#include "platform/core/Component.h"
#include "platform/core/GameObject.h"

namespace wendra {

class RandomKofotPlace : public Component {
    WENDRA_COMPONENT(RandomKofotPlace)
public:
    void describe(Fields& f) override;
    void start() override;

    Ref<GameObject> kofotPlace1, kofotPlace2, kofotPlace3;
    int number = 0; // the place drawn this time, 1 to 3
};

} // namespace wendra
