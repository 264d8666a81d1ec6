#pragma once
// Looking at a screenshot the way a tester would: the mean colour and the unevenness of a
// rectangle of it, and what a panel with buttons on it must look like.
#include "platform/core/Math.h"
#include "platform/desktop/PixelImage.h"

#include <algorithm>
#include <cmath>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace wendra::testing {

struct Region {
    double r = 0, g = 0, b = 0; // mean, 0..255
    double spread = 0;          // standard deviation of brightness
    double brightness() const { return (r + g + b) / 3; }
};

// `rect` in screen pixels from the bottom left, as the engine lays the interface out.
inline Region region(const PixelImage& img, Rect rect) {
    Region out;
    int x0 = std::max(0, int(rect.x)), x1 = std::min(img.width, int(rect.x + rect.width));
    int y0 = std::max(0, int(rect.y)), y1 = std::min(img.height, int(rect.y + rect.height));
    double n = 0, sum2 = 0;
    for (int y = y0; y < y1; ++y)
        for (int x = x0; x < x1; ++x) {
            const std::uint8_t* p = img.atScreen(x, y);
            out.r += p[0], out.g += p[1], out.b += p[2];
            double l = (p[0] + p[1] + p[2]) / 3.0;
            sum2 += l * l;
            ++n;
        }
    if (n == 0) return out;
    out.r /= n, out.g /= n, out.b /= n;
    out.spread = std::sqrt(std::max(sum2 / n - out.brightness() * out.brightness(), 0.0));
    return out;
}

inline double distance(const Region& a, const Region& b) {
    return std::fabs(a.r - b.r) + std::fabs(a.g - b.g) + std::fabs(a.b - b.b);
}

inline Rect inset(Rect r, float by) {
    return {r.x + by, r.y + by, r.width - 2 * by, r.height - 2 * by};
}

// A panel drawn over what is around it, and each of its buttons drawn on it, inside it, with
// something on its face (a label, an edge, a picture).
inline void expectPanelWithButtons(const PixelImage& img, Rect panel, const std::vector<Rect>& buttons,
                                   const std::string& what) {
    Region whole = region(img, inset(panel, 4));
    Region outside = region(img, {0, 0, float(img.width), std::min(panel.y, 60.0f)});
    if (panel.y < 60) outside = region(img, {0, float(img.height) - 60, float(img.width), 60});
    EXPECT_GT(distance(whole, outside) + std::fabs(whole.spread - outside.spread), 8)
        << what << ": the panel is drawn";
    ASSERT_GE(buttons.size(), 2u) << what << ": two buttons";
    for (std::size_t i = 0; i < buttons.size(); ++i) {
        const Rect& b = buttons[i];
        EXPECT_TRUE(panel.contains({b.x + b.width / 2, b.y + b.height / 2}))
            << what << ": button " << i << " on the panel";
        EXPECT_GT(region(img, inset(b, 3)).spread, 6)
            << what << ": button " << i << " is drawn with its face";
    }
}

} // namespace wendra::testing
