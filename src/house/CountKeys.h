#pragma once
// The keys the player holds count, on the interface.
#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/ui/Text.h"

namespace wendra {

class CountKeys : public Component {
    WENDRA_COMPONENT(CountKeys)
public:
    void describe(Fields& f) override;
    void update(float dt) override;

    int keys = 0;
    Ref<Text> keyCounterParent; // the text the count is written into

    void countUpkeys();
    void countDownkeys();
};

} // namespace wendra
