#pragma once
// Something that follows another thing at the offset it started at, turning after it a little
// behind, as a thing held in a hand lags the hand.
#include "platform/core/Component.h"

namespace wendra {

class handObjectMoves : public Component {
    WENDRA_COMPONENT(handObjectMoves)
public:
    void describe(Fields& f) override;
    void start() override;
    void update(float dt) override;

    Vec3 vectOffset{0};
    Ref<GameObject> goFollow;
    float speed = 10; // how fast its turn catches up, in 1/s
};

} // namespace wendra
