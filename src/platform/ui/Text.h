#pragma once
// A line or block of text on the interface (counters, hints, titles), laid out in its rectangle:
// broken into lines at spaces to stay within its width (unless it keeps to one line), and with
// best fit made smaller, down to a least size, until it fits the rectangle. The sizes are in
// layout units, which the canvas scales with the rest of the interface. A text written on a
// picture can fade with it: with fadeWithImage it is drawn at the alpha of the picture it belongs
// to, the nearest Image on its own object or above it, as well as its own, so a day's title and
// its words come and go together while only the picture's alpha is faded.
#include "platform/core/Component.h"
#include "platform/render/EnumField.h"

namespace wendra {

// Runs row by row from the top, left to right within a row, so UpperLeft is 0 and LowerRight is 8.
enum class TextAlignment {
    UpperLeft,
    UpperCenter,
    UpperRight,
    MiddleLeft,
    MiddleCenter,
    MiddleRight,
    LowerLeft,
    LowerCenter,
    LowerRight
};

// An enumerator added to TextAlignment needs its own entry here, or it has no name.
template <> struct EnumNames<TextAlignment> {
    static constexpr std::pair<TextAlignment, std::string_view> entries[] = {
        {TextAlignment::UpperLeft, "upperLeft"},       {TextAlignment::UpperCenter, "upperCenter"},
        {TextAlignment::UpperRight, "upperRight"},     {TextAlignment::MiddleLeft, "middleLeft"},
        {TextAlignment::MiddleCenter, "middleCenter"}, {TextAlignment::MiddleRight, "middleRight"},
        {TextAlignment::LowerLeft, "lowerLeft"},       {TextAlignment::LowerCenter, "lowerCenter"},
        {TextAlignment::LowerRight, "lowerRight"}};
};

class Text : public Component {
    WENDRA_COMPONENT(Text)
public:
    void describe(Fields& f) override;

    std::string text;
    Color color{1, 1, 1, 1};
    int fontSize = 14; // layout units (pixels on an unscaled canvas)
    TextAlignment alignment = TextAlignment::UpperLeft;
    bool wrap = true;      // false keeps each paragraph on one line, however wide
    bool bestFit = false;  // shrink from fontSize toward minFontSize until the text fits its box
    int minFontSize = 10;  // the least size best fit goes to, layout units
    float lineSpacing = 1; // times the font's own distance between lines
    bool fadeWithImage = false;

    // The alpha it is drawn at, its picture's fade included.
    float alpha() const;
};

} // namespace wendra
