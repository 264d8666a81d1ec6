#pragma once
// Scene-wide look: fog, ambient light and the quality level the options menu picks.
#include "platform/core/Math.h"

namespace wendra {

struct RenderSettings {
    bool fog = false;
    float fogStartDistance = 0;
    float fogEndDistance = 300;
    Color fogColor{0.05f, 0.05f, 0.06f, 1};
    Color ambientLight{0.2f, 0.2f, 0.22f, 1};
    int qualityLevel = 2; // 0 lowest .. qualityLevelCount-1
    static constexpr int qualityLevelCount = 4;
    bool expensiveQualityChanges = true;

    void setQualityLevel(int level, bool applyExpensiveChanges = true) {
        qualityLevel = level < 0 ? 0 : (level >= qualityLevelCount ? qualityLevelCount - 1 : level);
        expensiveQualityChanges = applyExpensiveChanges;
    }
};

} // namespace wendra
