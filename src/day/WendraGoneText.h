#pragma once
// A message shown for a few seconds once something raises textOnOff: the extra day earned with
// the picture, and Wendra leaving for a while.
#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/ui/Image.h"

namespace wendra {

class WendraGoneText : public Component {
    WENDRA_COMPONENT(WendraGoneText)
public:
    void describe(Fields& f) override;
    void update(float dt) override;

    bool textOnOff = false; // raised by whoever has news; cleared when the message goes
    float timer = 0;        // seconds the message has shown
    Ref<Image> text;

    static constexpr float kShown = 5; // seconds on screen
};

} // namespace wendra
