/*
 * Places a texture by adding the object's position, scaled to the screen, to its pixel rectangle;
 * drawn place and hit test share the result.
 */
#include "platform/ui/ScreenTexture.h"

#include "platform/core/GameObject.h"
#include "platform/core/Registry.h"
#include "platform/core/World.h"
#include "platform/ui/UiSystem.h"

namespace wendra {

WENDRA_REGISTER_COMPONENT(ScreenTexture);

void ScreenTexture::describe(Fields& f) {
    WENDRA_FIELDS(f, texture, color, rect);
    f.prop("screenRect", [this] { return Value(screenRect()); });
}

Rect ScreenTexture::screenRect() const {
    const UiSystem& ui = world().ui();
    // On a 1280 wide screen, x 0.5 with rect.x 10 gives 650; width and height are not scaled.
    Vec3 p = transform().position();
    return {rect.x + p.x * float(ui.screenWidth), rect.y + p.y * float(ui.screenHeight), rect.width,
            rect.height};
}

bool ScreenTexture::hitTest(Vec2 screenPoint) const {
    return isActiveAndEnabled() && screenRect().contains(screenPoint);
}

} // namespace wendra
