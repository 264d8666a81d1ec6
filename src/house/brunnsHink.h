#pragma once
// The bucket on the well's rope: once the winch has brought it up to the rim, the winch is done
// with and its button goes, so that cranking cannot lift the bucket past the drum.
#include "platform/core/Component.h"

namespace wendra {

class playerVevar;

class brunnsHink : public Component {
    WENDRA_COMPONENT(brunnsHink)
public:
    void describe(Fields& f) override;
    void update(float dt) override;

    Ref<playerVevar> winch;
    float topY = 0; // world height at which the bucket is up
    bool hinkUppe = false;
};

} // namespace wendra
