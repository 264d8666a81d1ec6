#pragma once
// An RGBA picture in memory: generated textures, the window icon, screenshots. Rows run top to
// bottom as image files store them; screen reads use the engine's bottom-left origin.
#include <cstdint>
#include <vector>

namespace wendra {

struct PixelImage {
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> rgba; // width * height * 4 bytes

    PixelImage() = default;
    PixelImage(int w, int h) : width(w), height(h), rgba(std::size_t(w) * std::size_t(h) * 4, 0) {}

    bool empty() const { return width <= 0 || height <= 0; }
    std::uint8_t* at(int x, int y) {
        return &rgba[(std::size_t(y) * std::size_t(width) + std::size_t(x)) * 4];
    }
    const std::uint8_t* at(int x, int y) const {
        return &rgba[(std::size_t(y) * std::size_t(width) + std::size_t(x)) * 4];
    }
    // A pixel addressed the way the engine addresses the screen: origin at the bottom left.
    const std::uint8_t* atScreen(int x, int yFromBottom) const { return at(x, height - 1 - yFromBottom); }
    void set(int x, int y, std::uint8_t r, std::uint8_t g, std::uint8_t b, std::uint8_t a = 255) {
        std::uint8_t* p = at(x, y);
        p[0] = r, p[1] = g, p[2] = b, p[3] = a;
    }
};

} // namespace wendra
