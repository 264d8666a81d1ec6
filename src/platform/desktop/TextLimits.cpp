#include "platform/desktop/TextLimits.h"

#include <algorithm>

namespace wendra {

std::size_t TextLimits::characters(int pixelSize) {
    const std::size_t size = std::size_t(std::clamp(pixelSize, 1, kMaxPixelSize));
    return std::min(kMaxCharacters, kMaxGlyphArea / (size * size));
}

std::string_view TextLimits::cut(std::string_view text, int pixelSize) {
    const std::size_t limit = characters(pixelSize);
    // Every character takes at least one byte, so a text no longer in bytes is within bounds.
    if (text.size() <= limit) return text;
    std::size_t count = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
        // A byte that does not continue a character (10xxxxxx) starts the next one.
        if ((static_cast<unsigned char>(text[i]) & 0xC0) != 0x80 && count++ == limit)
            return text.substr(0, i);
    }
    return text;
}

} // namespace wendra
