#pragma once
// The first hint of the game, told once: the first time the player walks through the volume the
// hint shows and sinks away, and the volume goes with it.
#include "platform/core/Component.h"

namespace wendra {

class TextInactivate;

class NeedToGetOuttrigger : public Component {
    WENDRA_COMPONENT(NeedToGetOuttrigger)
public:
    void describe(Fields& f) override;
    void onTriggerEnter(Collider& other) override;

    Ref<TextInactivate> needToGetOutText;
};

} // namespace wendra
