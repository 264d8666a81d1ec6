#pragma once
// A legacy on-screen texture: a picture at a pixel rectangle, the way the menus, the stick and
// the fades of the older screens are made. The rectangle is offset by the object's position in
// viewport units (x 0.5 moves it half the screen width), which is how those screens slide
// their pictures about.
#include "platform/core/Component.h"

namespace wendra {

class ScreenTexture : public Component {
    WENDRA_COMPONENT(ScreenTexture)
public:
    void describe(Fields& f) override;

    std::string texture;     // texture name
    Color color{1, 1, 1, 1}; // tint; alpha fades it
    Rect rect;               // pixels, origin at the bottom left of the screen

    // `rect` moved by the object's position: where it is drawn and hit.
    Rect screenRect() const;
    // Whether a screen point (pixels, bottom left origin) lands on it; a hidden or disabled
    // texture is never hit.
    bool hitTest(Vec2 screenPoint) const;
};

} // namespace wendra
