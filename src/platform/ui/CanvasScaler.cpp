#include "platform/ui/CanvasScaler.h"

#include "platform/core/Registry.h"

#include <algorithm>
#include <cmath>

namespace wendra {

WENDRA_REGISTER_COMPONENT(CanvasScaler);

void CanvasScaler::describe(Fields& f) {
    WENDRA_FIELDS(f, uiScaleMode, scaleFactor, referenceResolution, screenMatchMode, matchWidthOrHeight);
}

float CanvasScaler::scaleFor(Vec2 screen) const {
    constexpr float kLeast = 1e-3f;
    if (uiScaleMode == UiScaleMode::ConstantPixelSize) return std::max(scaleFactor, kLeast);
    if (referenceResolution.x <= 0 || referenceResolution.y <= 0 || screen.x <= 0 || screen.y <= 0) return 1;
    const float byWidth = screen.x / referenceResolution.x, byHeight = screen.y / referenceResolution.y;
    switch (screenMatchMode) {
    case ScreenMatchMode::Shrink:
        return std::max(std::min(byWidth, byHeight), kLeast);
    case ScreenMatchMode::Expand:
        return std::max(std::max(byWidth, byHeight), kLeast);
    case ScreenMatchMode::MatchWidthOrHeight:
        break;
    }
    // Blended in log space, so that halfway between a screen twice as wide and one half as high
    // is the reference size itself rather than a little larger.
    const float t = std::clamp(matchWidthOrHeight, 0.0f, 1.0f);
    return std::max(std::exp2(std::lerp(std::log2(byWidth), std::log2(byHeight), t)), kLeast);
}

} // namespace wendra
