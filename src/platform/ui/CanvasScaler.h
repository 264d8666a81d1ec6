#pragma once
// How big a canvas's interface is drawn on this screen. The scenes are laid out in the units of
// a reference screen; scaled with the screen, one unit is as many pixels as the screen is larger,
// so a layout made for 1280x720 looks the same on a small phone and on a large monitor. Shrink
// keeps the whole reference screen visible (the shorter side decides), expand fills the screen
// with it (the longer side decides), and a match blends the two sides' ratios.
#include "platform/core/Component.h"
#include "platform/render/EnumField.h"

namespace wendra {

enum class UiScaleMode { ConstantPixelSize, ScaleWithScreenSize };
enum class ScreenMatchMode { MatchWidthOrHeight, Expand, Shrink };

template <> struct EnumNames<UiScaleMode> {
    static constexpr std::pair<UiScaleMode, std::string_view> entries[] = {
        {UiScaleMode::ConstantPixelSize, "constantPixelSize"},
        {UiScaleMode::ScaleWithScreenSize, "scaleWithScreenSize"}};
};

template <> struct EnumNames<ScreenMatchMode> {
    static constexpr std::pair<ScreenMatchMode, std::string_view> entries[] = {
        {ScreenMatchMode::MatchWidthOrHeight, "matchWidthOrHeight"},
        {ScreenMatchMode::Expand, "expand"},
        {ScreenMatchMode::Shrink, "shrink"}};
};

class CanvasScaler : public Component {
    WENDRA_COMPONENT(CanvasScaler)
public:
    void describe(Fields& f) override;

    UiScaleMode uiScaleMode = UiScaleMode::ConstantPixelSize;
    float scaleFactor = 1;               // constant pixel size: pixels per unit
    Vec2 referenceResolution{1280, 720}; // the screen the layout was made for, in units
    ScreenMatchMode screenMatchMode = ScreenMatchMode::MatchWidthOrHeight;
    float matchWidthOrHeight = 0; // 0 follows the width, 1 the height, between blends

    // Pixels per layout unit on a screen of this size (always above 0).
    float scaleFor(Vec2 screen) const;
};

} // namespace wendra
