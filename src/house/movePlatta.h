#pragma once
// The sliding tiles of the tile puzzle: a finger put down on a tile, within arm's length through
// the camera, slides that tile.
#include "platform/core/Component.h"

namespace wendra {

class movePlatta : public Component {
    WENDRA_COMPONENT(movePlatta)
public:
    void update(float dt) override;

    static constexpr float kReach = 8.0f; // m from the camera
};

} // namespace wendra
