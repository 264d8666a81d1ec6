#pragma once
// The cover of the fuse box on the garage's outer wall, held by four screws: as the indoor plate,
// it falls once the screwdriver has had every screw out.
#include "platform/core/Component.h"
#include "platform/core/GameObject.h"

namespace wendra {

class skruvplattaOutside : public Component {
    WENDRA_COMPONENT(skruvplattaOutside)
public:
    void describe(Fields& f) override;
    void update(float dt) override;

    bool skruv1 = false, skruv2 = false, skruv3 = false, skruv4 = false;
    Ref<GameObject> Screw1, Screw2, Screw3, Screw4;
    bool skruvBorta = false;

    Routine plattaFaller();
    Routine Screw1Bort();
    Routine Screw2Bort();
    Routine Screw3Bort();
    Routine Screw4Bort();

    static constexpr float kFallDelay = 1.0f;
    static constexpr float kScrewDelay = 0.8f;

private:
    Routine dropScrew(Ref<GameObject>& screw);
};

} // namespace wendra
