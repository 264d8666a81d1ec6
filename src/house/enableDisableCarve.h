#pragma once
// The part of Wendra's mesh an old door takes while it stands open: its door tells it when, and
// it keeps the obstacle so every frame.
#include "platform/core/Component.h"

namespace wendra {

class NavObstacle;

class enableDisableCarve : public Component {
    WENDRA_COMPONENT(enableDisableCarve)
public:
    void describe(Fields& f) override;
    void start() override;
    void update(float dt) override;

    Ref<NavObstacle> Innerdoor; // found on this object when it starts
    bool doorOpenCarve = false; // the door stands open
};

} // namespace wendra
