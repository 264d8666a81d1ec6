/*
 * Loads the interface font through SDL2_ttf and measures text with it. open() picks the file and
 * starts the library; until it succeeds ready() is false, font() returns null and the measurements
 * fall back to plain values. font() opens faces on demand and keeps them by size and weight, and
 * the line measurements go through it.
 */
#include "platform/desktop/FontMetrics.h"

#include "platform/desktop/TextLimits.h"

#include <SDL_ttf.h>
#include <algorithm>
#include <cstdlib>
#include <filesystem>

namespace wendra {

FontMetrics::~FontMetrics() {
    for (auto& [k, f] : fonts_)
        if (f) TTF_CloseFont(f);
    // Only a successful open() sets fontFile_, so TTF_Quit runs only against a TTF_Init that
    // worked, and after the faces are closed.
    if (!fontFile_.empty()) TTF_Quit();
}

std::string FontMetrics::open() {
    if (ready()) return {};
    std::string file = WENDRA_FONT_FILE;
    if (const char* env = std::getenv("WENDRA_FONT"); env && *env) file = env;
    std::error_code ec;
    if (!std::filesystem::exists(file, ec))
        return "the interface font " + file + " is missing (install fonts-dejavu-core, or set WENDRA_FONT)";
    // Counted: each open is matched by the TTF_Quit of its own destructor.
    if (TTF_Init() != 0) return std::string("text cannot be drawn: ") + TTF_GetError();
    fontFile_ = file;
    // The bold face sits beside the regular one in the DejaVu package; without it, regular serves.
    std::filesystem::path bold = std::filesystem::path(file).parent_path() / "DejaVuSans-Bold.ttf";
    boldFile_ = std::filesystem::exists(bold, ec) ? bold.string() : file;
    return {};
}

_TTF_Font* FontMetrics::font(int size, bool bold) {
    if (!ready()) return nullptr;
    size = std::clamp(size, 4, TextLimits::kMaxPixelSize);
    // The key uses the clamped size, so requests for 2 and 4 pixels share one face.
    auto key = std::make_pair(size, bold);
    auto it = fonts_.find(key);
    if (it != fonts_.end()) return it->second;
    TTF_Font* f = TTF_OpenFont((bold ? boldFile_ : fontFile_).c_str(), size);
    if (f) TTF_SetFontHinting(f, TTF_HINTING_LIGHT);
    // A failed open is stored as null too, so it is not tried again on later calls.
    fonts_.emplace(key, f);
    return f;
}

float FontMetrics::lineWidth(std::string_view line, int pixelSize, bool bold) {
    if (line.empty()) return 0;
    TTF_Font* f = font(pixelSize, bold);
    int w = 0, h = 0;
    // The copy supplies the terminating zero that a string_view need not have.
    if (!f || TTF_SizeUTF8(f, std::string(line).c_str(), &w, &h) != 0) return 0;
    return float(w);
}

float FontMetrics::lineWidth(std::string_view line, int pixelSize) {
    return lineWidth(line, pixelSize, false);
}

float FontMetrics::lineHeight(int pixelSize) {
    TTF_Font* f = font(pixelSize);
    return f ? float(TTF_FontLineSkip(f)) : float(pixelSize);
}

} // namespace wendra
