#pragma once
// Where an interface element sits on the screen, laid out against the nearest ancestor that
// has one (the whole screen for the top of a canvas): anchors and pivot as fractions of that
// parent rectangle, the anchored position and size difference in pixels. Drawing and hit tests
// read screenRect().
#include "platform/core/Component.h"

namespace wendra {

class RectTransform : public Component {
    WENDRA_COMPONENT(RectTransform)
public:
    void describe(Fields& f) override;

    Vec2 anchorMin{0.5f, 0.5f};
    Vec2 anchorMax{0.5f, 0.5f};
    Vec2 pivot{0.5f, 0.5f};      // the point of the element that anchoredPosition places
    Vec2 anchoredPosition{0, 0}; // pixels from the anchors' reference point to the pivot
    Vec2 sizeDelta{100, 100};    // pixels added to the anchors' span (the size when they meet)

    // Pixels, origin at the bottom left of the screen.
    Rect screenRect() const;
    bool contains(Vec2 screenPoint) const { return screenRect().contains(screenPoint); }
    // Places the element's size in pixels whatever its anchors span.
    void setSize(Vec2 size);

private:
    Rect parentRect() const;
};

} // namespace wendra
