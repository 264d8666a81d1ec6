#pragma once
// A number kept for every scene of a run. Nothing reads it today; the game-over rotation lives
// in the settings store ("DiffGOsceneData").
#include "platform/core/Component.h"

namespace wendra {

class gameOverScenes : public Component {
    WENDRA_COMPONENT(gameOverScenes)
public:
    void describe(Fields& f) override;
    void awake() override;

    float GameOverScenes = 0;
};

} // namespace wendra
