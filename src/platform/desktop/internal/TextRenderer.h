#pragma once
// Lines of text as textures, drawn with SDL2_ttf in DejaVu Sans: white, so the text's colour
// tints them. A string is rendered once and kept while it is on screen.
#include "platform/desktop/FontMetrics.h"

#include <map>
#include <string>
#include <tuple>

namespace wendra {

class TextRenderer {
public:
    TextRenderer() = default;
    ~TextRenderer();
    TextRenderer(const TextRenderer&) = delete;
    TextRenderer& operator=(const TextRenderer&) = delete;

    // Opens the font ($WENDRA_FONT, else the one the build names); an error text when it cannot.
    std::string init();
    bool ready() const { return metrics_.ready(); }
    FontMetrics& metrics() { return metrics_; }

    struct Texture {
        unsigned id = 0;
        int width = 0, height = 0; // pixels
        unsigned long lastUsed = 0;
    };
    // Wrapped at wrapWidth pixels (0 for one line), wrapped lines aligned left (0), centred (1)
    // or right (2). Null for empty text or without a font.
    const Texture* get(const std::string& text, int pixelSize, int wrapWidth, int align = 0,
                       bool bold = false);
    // The width of the text on one line, in pixels.
    int lineWidth(const std::string& text, int pixelSize, bool bold = false);
    // Drops what was not drawn for a while.
    void endFrame();

private:
    FontMetrics metrics_;
    std::map<std::tuple<std::string, int, int, int, bool>, Texture> cache_;
    unsigned long frame_ = 0;
};

} // namespace wendra
