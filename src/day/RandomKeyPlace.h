#pragma once
// Which of the three key places holds the key this run; the drawn place is shown, the others stay hidden.
#include "platform/core/Component.h"
#include "platform/core/GameObject.h"

namespace wendra {

class RandomKeyPlace : public Component {
    WENDRA_COMPONENT(RandomKeyPlace)
public:
    void describe(Fields& f) override;
    void start() override;

    Ref<GameObject> keyPlace1, keyPlace2, keyPlace3;
    int number = 0; // the place drawn this time, 1 to 3
};

} // namespace wendra
