#pragma once
// A light: the lamps, the torch, the camera-lamp blink.
#include "platform/core/Component.h"
#include "platform/render/EnumField.h"

namespace wendra {

enum class LightKind { Point, Spot, Directional };

template <> struct EnumNames<LightKind> {
    static constexpr std::pair<LightKind, std::string_view> entries[] = {
        {LightKind::Point, "point"}, {LightKind::Spot, "spot"}, {LightKind::Directional, "directional"}};
};

class Light : public Component {
    WENDRA_COMPONENT(Light)
public:
    void describe(Fields& f) override;

    LightKind kind = LightKind::Point;
    Color color{1, 1, 1, 1};
    float intensity = 1;
    float range = 10;     // metres, point and spot lights
    float spotAngle = 30; // degrees, the full cone of a spot light
};

} // namespace wendra
