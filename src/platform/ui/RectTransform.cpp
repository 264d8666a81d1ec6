/*
 * Works out an element's rectangle on demand by climbing the hierarchy: canvasRect builds on
 * parentRect, which takes the nearest ancestor's canvasRect or, at the top, the whole screen in
 * layout units. The results are not stored, so a changed field shows at the next read. Pixels come
 * in last, when screenRect multiplies by the canvas scale.
 */
#include "platform/ui/RectTransform.h"

#include "platform/core/GameObject.h"
#include "platform/core/Registry.h"
#include "platform/core/World.h"
#include "platform/ui/CanvasScaler.h"
#include "platform/ui/UiSystem.h"

namespace wendra {

WENDRA_REGISTER_COMPONENT(RectTransform);

void RectTransform::describe(Fields& f) {
    WENDRA_FIELDS(f, anchorMin, anchorMax, pivot, anchoredPosition, sizeDelta);
    f.prop("screenRect", [this] { return Value(screenRect()); });
}

float RectTransform::canvasScale() const {
    // The outermost scaler rules the whole canvas, so that every element under it shares one unit.
    const CanvasScaler* scaler = nullptr;
    for (const Transform* t = &transform(); t; t = t->parent())
        if (auto* s = t->gameObject().getComponent<CanvasScaler>(); s && s->enabled()) scaler = s;
    if (!scaler) return 1;
    const UiSystem& ui = world().ui();
    return scaler->scaleFor({float(ui.screenWidth), float(ui.screenHeight)});
}

Rect RectTransform::parentRect() const {
    for (const Transform* t = transform().parent(); t; t = t->parent())
        if (auto* r = t->gameObject().getComponent<RectTransform>()) return r->canvasRect();
    const UiSystem& ui = world().ui();
    const float scale = canvasScale();
    // Dividing turns pixels into units: 1920 pixels at a scale of 1.5 are 1280 units.
    return {0, 0, float(ui.screenWidth) / scale, float(ui.screenHeight) / scale};
}

Rect RectTransform::canvasRect() const {
    Rect p = parentRect();
    Vec2 parentSize{p.width, p.height};
    Vec2 size = (anchorMax - anchorMin) * parentSize + sizeDelta;
    // With anchors 0 and 1 across a parent 200 wide at x 0, sizeDelta -20 and pivot 0.5, the size
    // is 180, the reference 100 and the corner 10.
    Vec2 reference = Vec2(p.x, p.y) + (anchorMin + (anchorMax - anchorMin) * pivot) * parentSize;
    Vec2 corner = reference + anchoredPosition - pivot * size;
    return {corner.x, corner.y, size.x, size.y};
}

Rect RectTransform::screenRect() const {
    Rect r = canvasRect();
    const float s = canvasScale();
    return {r.x * s, r.y * s, r.width * s, r.height * s};
}

void RectTransform::setSize(Vec2 size) {
    Rect p = parentRect();
    sizeDelta = size - (anchorMax - anchorMin) * Vec2(p.width, p.height);
}

} // namespace wendra
