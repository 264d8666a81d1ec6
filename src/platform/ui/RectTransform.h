#pragma once
// Where an interface element sits on the screen, laid out against the nearest ancestor that
// has one (the whole canvas for the top of a canvas): anchors and pivot as fractions of that
// parent rectangle, the anchored position and size difference in layout units. Anchors apart
// stretch the element with its parent; anchors together keep its size. A canvas scaler on the
// element or above it (the outermost one) says how many pixels a unit is; without one a unit is a pixel.
// Drawing and hit tests read screenRect(), in pixels.
#include "platform/core/Component.h"

namespace wendra {

class RectTransform : public Component {
    WENDRA_COMPONENT(RectTransform)
public:
    void describe(Fields& f) override;

    Vec2 anchorMin{0.5f, 0.5f};
    Vec2 anchorMax{0.5f, 0.5f};
    Vec2 pivot{0.5f, 0.5f};      // the point of the element that anchoredPosition places
    Vec2 anchoredPosition{0, 0}; // units from the anchors' reference point to the pivot
    Vec2 sizeDelta{100, 100};    // units added to the anchors' span (the size when they meet)

    // Pixels, origin at the bottom left of the screen.
    Rect screenRect() const;
    // The same in layout units, the canvas's bottom left at the origin.
    Rect canvasRect() const;
    // Pixels per layout unit: what the canvas scaler at or above this element gives the screen.
    float canvasScale() const;
    bool contains(Vec2 screenPoint) const { return screenRect().contains(screenPoint); }
    // Places the element's size in layout units whatever its anchors span.
    void setSize(Vec2 size);

private:
    Rect parentRect() const; // layout units
};

} // namespace wendra
