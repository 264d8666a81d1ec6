#pragma once
// A plate held by two screws over a hole in a wall: the hand's screwdriver takes each screw out,
// the screw drops away a moment later, and once both are gone the plate comes loose and falls.
#include "platform/core/Component.h"
#include "platform/core/GameObject.h"

namespace wendra {

class skruvplatta : public Component {
    WENDRA_COMPONENT(skruvplatta)
public:
    void describe(Fields& f) override;
    void update(float dt) override;

    bool skruv1 = false, skruv2 = false; // the screw is out
    Ref<GameObject> Screw1, Screw2;
    bool skruvBorta = false; // the plate has been let go

    Routine plattaFaller();
    Routine Screw1Bort();
    Routine Screw2Bort();

    static constexpr float kFallDelay = 1.0f;  // s from the last screw to the plate's fall
    static constexpr float kScrewDelay = 0.8f; // s a screw stays in view once it is out
};

} // namespace wendra
