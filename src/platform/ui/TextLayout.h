#pragma once
// Lays a text out in a box as the interface draws it: the size it is drawn at, where its lines
// break and how much room they take. The font is what a backend measures with; the same layout
// serves the drawing and the checks that no text spills out of its box.
#include "platform/core/Math.h"
#include "platform/ui/Text.h"

#include <string>
#include <string_view>
#include <vector>

namespace wendra {

class TextMetrics {
public:
    virtual ~TextMetrics() = default;
    // Pixels one line of text takes across at a pixel size.
    virtual float lineWidth(std::string_view line, int pixelSize) = 0;
    // Pixels from one line to the next at a pixel size.
    virtual float lineHeight(int pixelSize) = 0;
};

struct TextStyle {
    int pixelSize = 14;
    int minPixelSize = 14; // best fit's least size
    bool bestFit = false;
    bool wrap = true;
    float lineSpacing = 1;
};

struct TextBlock {
    int pixelSize = 0;
    std::vector<std::string> lines;
    float lineStep = 0; // pixels from one line's top to the next's
    Vec2 size{0};       // pixels: the widest line across, the lines down
    bool fits = true;   // within the box it was laid out in
};

// The style of a text component on a canvas of this many pixels a unit.
TextStyle styleOf(const Text& text, float canvasScale);
// Breaks and sizes `text` for a box of `box` pixels. With best fit the largest size from the
// style's down to its least whose lines fit the box; otherwise (or when even the least does not
// fit) the layout at that size, marked as not fitting.
TextBlock layoutText(const std::string& text, Vec2 box, const TextStyle& style, TextMetrics& metrics);
// Where a block of this size sits in the box at an alignment (it may stick out of the box).
Rect placeText(const Rect& box, Vec2 blockSize, TextAlignment alignment);

} // namespace wendra
