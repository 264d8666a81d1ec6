#pragma once
// Two small puzzles' pictures and a boarded door: the handle's and the iron lump's pictures move
// apart once both are found, and the boarded door becomes an old door once both its planks are
// broken.
#include "platform/core/Component.h"

namespace wendra {

class haveObjects : public Component {
    WENDRA_COMPONENT(haveObjects)
public:
    void describe(Fields& f) override;
    void update(float dt) override;

    bool handleOK = false, ironKlumpOK = false;
    bool playerStandOnPlatta = false; // the pressure plate is stood on
    bool brakedPlanka1 = false, brakedPlanka2 = false;
    bool plankaDoorTag = false; // the boarded door has been freed
    Ref<GameObject> handleBild, ironKlumpBild, plankaDoorHolder, crowbarBild;

    void doorTag();

    // World x of the pictures: apart once both are found, together before.
    static constexpr float kIronApartX = 0.44f, kHandleApartX = 0.56f, kTogetherX = 0.5f;
};

} // namespace wendra
