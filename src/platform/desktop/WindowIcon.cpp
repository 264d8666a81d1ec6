#include "platform/desktop/WindowIcon.h"

#include <algorithm>
#include <cmath>

namespace wendra {

PixelImage makeWindowIcon(int size) {
    size = std::max(size, 16);
    PixelImage img(size, size);
    const float s = float(size);
    for (int y = 0; y < size; ++y)
        for (int x = 0; x < size; ++x) {
            // u across, v up from the bottom; picture rows run top first.
            float u = (float(x) + 0.5f) / s, v = 1 - (float(y) + 0.5f) / s;
            // A rounded tile of deep red night.
            float dx = std::max(std::fabs(u - 0.5f) - 0.38f, 0.0f),
                  dy = std::max(std::fabs(v - 0.5f) - 0.38f, 0.0f);
            float corner = std::sqrt(dx * dx + dy * dy);
            if (corner > 0.12f) {
                img.set(x, y, 0, 0, 0, 0);
                continue;
            }
            float r = 0.16f + 0.18f * v, g = 0.03f + 0.04f * v, b = 0.05f + 0.08f * v;
            // The moon.
            float mx = u - 0.74f, my = v - 0.76f;
            if (mx * mx + my * my < 0.012f) r = 0.85f, g = 0.82f, b = 0.7f;
            // The house: walls and a steep roof, black against the sky.
            bool walls = u > 0.22f && u < 0.78f && v > 0.12f && v < 0.5f;
            bool roof = v >= 0.5f && v < 0.78f && std::fabs(u - 0.5f) < (0.78f - v) * 1.2f;
            bool chimney = u > 0.62f && u < 0.68f && v > 0.55f && v < 0.74f;
            if (walls || roof || chimney) r = g = b = 0.02f;
            // One window lit, warm and watching.
            bool window = u > 0.42f && u < 0.58f && v > 0.26f && v < 0.40f;
            if (window) r = 1.0f, g = 0.72f, b = 0.25f;
            img.set(x, y, std::uint8_t(std::min(r, 1.0f) * 255), std::uint8_t(std::min(g, 1.0f) * 255),
                    std::uint8_t(std::min(b, 1.0f) * 255), 255);
        }
    return img;
}

} // namespace wendra
