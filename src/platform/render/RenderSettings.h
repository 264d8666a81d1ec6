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
    // The player's brightness, a tone curve over the finished picture rather than more light in
    // the scene: -1 the darkest, 1 the brightest, 0 the picture as the scene is lit. A choice of
    // the player's like the quality level, so a scene load keeps it.
    float brightness = 0;
    // The settings keep it in whole steps either side of the default.
    static constexpr int brightnessSteps = 10;
    void setBrightnessStep(int step) {
        step = step < -brightnessSteps ? -brightnessSteps : (step > brightnessSteps ? brightnessSteps : step);
        brightness = float(step) / float(brightnessSteps);
    }
    int brightnessStep() const {
        float s = brightness * float(brightnessSteps);
        return int(s < 0 ? s - 0.5f : s + 0.5f);
    }

    void setQualityLevel(int level, bool applyExpensiveChanges = true) {
        qualityLevel = level < 0 ? 0 : (level >= qualityLevelCount ? qualityLevelCount - 1 : level);
        expensiveQualityChanges = applyExpensiveChanges;
    }
};

} // namespace wendra
