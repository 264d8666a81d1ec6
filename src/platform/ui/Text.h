/*
 * Holds the data of a piece of interface text, with a table that gives each alignment a word.
 */
#pragma once
// A line or block of text on the interface (counters, hints, titles).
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

// The members are written directly, so changing one runs no handler.
class Text : public Component {
    WENDRA_COMPONENT(Text)
public:
    void describe(Fields& f) override;

    std::string text;
    Color color{1, 1, 1, 1};
    int fontSize = 14; // pixels
    TextAlignment alignment = TextAlignment::UpperLeft;
};

} // namespace wendra
