#include "platform/ui/TextLayout.h"

#include <algorithm>
#include <cmath>

namespace wendra {

namespace {

// A slack of half a pixel keeps a text that exactly fills its box from counting as too big when
// the box's edges fall between pixels.
constexpr float kSlack = 0.5f;

std::vector<std::string> paragraphs(const std::string& text) {
    std::vector<std::string> out;
    std::size_t start = 0;
    while (true) {
        std::size_t end = text.find('\n', start);
        out.push_back(text.substr(start, end == std::string::npos ? std::string::npos : end - start));
        if (end == std::string::npos) break;
        start = end + 1;
    }
    return out;
}

std::vector<std::string> words(const std::string& paragraph) {
    std::vector<std::string> out;
    std::size_t i = 0;
    while (i < paragraph.size()) {
        while (i < paragraph.size() && paragraph[i] == ' ')
            ++i;
        std::size_t end = paragraph.find(' ', i);
        if (end == std::string::npos) end = paragraph.size();
        if (end > i) out.push_back(paragraph.substr(i, end - i));
        i = end;
    }
    return out;
}

TextBlock layoutAt(const std::string& text, Vec2 box, int size, const TextStyle& style,
                   TextMetrics& metrics) {
    TextBlock b;
    b.pixelSize = size;
    b.lineStep = metrics.lineHeight(size) * std::max(style.lineSpacing, 0.0f);
    float widest = 0;
    auto add = [&](std::string line) {
        widest = std::max(widest, metrics.lineWidth(line, size));
        b.lines.push_back(std::move(line));
    };
    for (const std::string& p : paragraphs(text)) {
        if (!style.wrap) {
            add(p);
            continue;
        }
        std::string line;
        for (const std::string& w : words(p)) {
            std::string longer = line.empty() ? w : line + " " + w;
            // A word alone wider than the box keeps its own line: it is too big, not broken.
            if (line.empty() || metrics.lineWidth(longer, size) <= box.x + kSlack) {
                line = std::move(longer);
            } else {
                add(std::move(line));
                line = w;
            }
        }
        add(std::move(line));
    }
    const float lineHeight = metrics.lineHeight(size);
    b.size = {widest, b.lines.empty() ? 0 : b.lineStep * float(b.lines.size() - 1) + lineHeight};
    b.fits = b.size.x <= box.x + kSlack && b.size.y <= box.y + kSlack;
    return b;
}

} // namespace

TextStyle styleOf(const Text& text, float canvasScale) {
    TextStyle s;
    s.pixelSize = std::max(1, int(std::lround(float(text.fontSize) * canvasScale)));
    s.minPixelSize = std::clamp(int(std::lround(float(text.minFontSize) * canvasScale)), 1, s.pixelSize);
    s.bestFit = text.bestFit;
    s.wrap = text.wrap;
    s.lineSpacing = text.lineSpacing;
    return s;
}

TextBlock layoutText(const std::string& text, Vec2 box, const TextStyle& style, TextMetrics& metrics) {
    const int largest = std::max(style.pixelSize, 1);
    TextBlock at = layoutAt(text, box, largest, style, metrics);
    if (!style.bestFit || at.fits || text.empty()) return at;
    const int least = std::clamp(style.minPixelSize, 1, largest);
    // Smaller type needs no more room than larger, so the largest size that fits is found by
    // halving the range between the least size and the first one too big.
    TextBlock best = layoutAt(text, box, least, style, metrics);
    if (!best.fits) return best;
    int lo = least, hi = largest; // lo fits, hi does not
    while (hi - lo > 1) {
        int mid = lo + (hi - lo) / 2;
        TextBlock m = layoutAt(text, box, mid, style, metrics);
        if (m.fits) {
            lo = mid;
            best = std::move(m);
        } else {
            hi = mid;
        }
    }
    return best;
}

Rect placeText(const Rect& box, Vec2 size, TextAlignment alignment) {
    const int a = int(alignment), column = a % 3, row = a / 3;
    float x = column == 0   ? box.x
              : column == 1 ? box.x + (box.width - size.x) * 0.5f
                            : box.x + box.width - size.x;
    float y = row == 0   ? box.y + box.height - size.y
              : row == 1 ? box.y + (box.height - size.y) * 0.5f
                         : box.y;
    return {x, y, size.x, size.y};
}

} // namespace wendra
