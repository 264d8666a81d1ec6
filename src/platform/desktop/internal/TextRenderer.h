#pragma once
// Lines of text as textures, drawn with SDL2_ttf in DejaVu Sans: white, so the text's colour
// tints them. A string is rendered once and kept while it is on screen, and so is a string that
// failed to render, so that it is not tried again every frame. Texts and sizes past TextLimits
// are cut and capped here, whoever draws them.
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
        bool failed = false; // SDL_ttf could not make it; kept so that it is not tried again
    };
    // Wrapped at wrapWidth pixels (0 for one line), wrapped lines aligned left (0), centred (1)
    // or right (2). Null for empty text, without a font, or when the text cannot be rendered.
    const Texture* get(const std::string& text, int pixelSize, int wrapWidth, int align = 0,
                       bool bold = false);
    // The width of the text on one line, in pixels.
    int lineWidth(const std::string& text, int pixelSize, bool bold = false);
    // Drops what was not drawn for a while.
    void endFrame();
    // Texts rendered (or tried) in the frame the last endFrame closed: 0 for a frame that only
    // showed what it showed before.
    int rendersLastFrame() const { return rendersLastFrame_; }

private:
    FontMetrics metrics_;
    std::map<std::tuple<std::string, int, int, int, bool>, Texture> cache_;
    struct Width {
        int pixels = 0;
        unsigned long lastUsed = 0;
    };
    // A label that shrinks to fit its box is measured at every size on the way down, each frame.
    std::map<std::tuple<std::string, int, bool>, Width> widths_;
    unsigned long frame_ = 0;
    int renders_ = 0, rendersLastFrame_ = 0;
};

} // namespace wendra
