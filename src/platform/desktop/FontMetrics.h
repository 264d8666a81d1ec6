#pragma once
// The interface's font (DejaVu Sans, through SDL2_ttf) as the layout of texts measures it: how
// wide a line is and how far apart lines are at a pixel size. It needs no window, so layouts can
// be checked without one.
#include "platform/ui/TextLayout.h"

#include <map>
#include <string>
#include <utility>

struct _TTF_Font;

namespace wendra {

class FontMetrics : public TextMetrics {
public:
    FontMetrics() = default;
    ~FontMetrics() override;
    FontMetrics(const FontMetrics&) = delete;
    FontMetrics& operator=(const FontMetrics&) = delete;

    // Opens the font ($WENDRA_FONT, else the one the build names); an error text when it cannot.
    std::string open();
    bool ready() const { return !fontFile_.empty(); }

    float lineWidth(std::string_view line, int pixelSize) override;
    float lineHeight(int pixelSize) override;
    float lineWidth(std::string_view line, int pixelSize, bool bold);

    // The face at a size, opened once; null without the font.
    _TTF_Font* font(int pixelSize, bool bold = false);

private:
    std::string fontFile_, boldFile_;
    std::map<std::pair<int, bool>, _TTF_Font*> fonts_;
};

} // namespace wendra
