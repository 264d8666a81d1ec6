#pragma once
// What one text on the interface may cost to draw. A scene can hold a text of any length at any
// font size, but a picture of it takes time and memory in proportion to its area, and it is made
// again whenever its words or size change: past these bounds the text is cut or its size capped,
// and the scene is told once, naming the object.
#include <cstddef>
#include <string_view>

namespace wendra {

struct TextLimits {
    // The largest font size drawn, in pixels; a bigger one draws at this.
    static constexpr int kMaxPixelSize = 256;
    // The most characters one text draws, at any size.
    static constexpr std::size_t kMaxCharacters = 2000;
    // The area, in square pixels of font size, that the characters of one text may cover: at
    // 46 pixels and under this allows all kMaxCharacters, at 256 pixels 64 of them, which is
    // more than a window of any size shows at once.
    static constexpr std::size_t kMaxGlyphArea = 2048 * 2048;
    // The widest picture one text makes: it wraps there whatever its box.
    static constexpr int kMaxPictureWidth = 4096;

    // How many characters a text at this size draws.
    static std::size_t characters(int pixelSize);
    // The longest start of `text` holding whole UTF-8 characters, at most characters(pixelSize)
    // of them: the text itself when it is within the bound.
    static std::string_view cut(std::string_view text, int pixelSize);
};

} // namespace wendra
