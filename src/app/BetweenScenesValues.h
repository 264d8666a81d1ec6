#pragma once
// Difficulty flags kept for every scene of a run. Nothing reads them today; the object is kept
// so that scenes which name it still find it after the menu.
#include "platform/core/Component.h"

namespace wendra {

class BetweenScenesValues : public Component {
    WENDRA_COMPONENT(BetweenScenesValues)
public:
    void awake() override;

    static inline bool difficultyEasy = false;
    static inline bool difficultyMedium = false;
    static inline bool difficultyHard = false;
};

} // namespace wendra
