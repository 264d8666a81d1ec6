/*
 * Turns strings into OpenGL textures through SDL_ttf and remembers both the textures and the
 * measured widths. get() and lineWidth() first clamp the size and cut the text, then look the
 * result up by those adjusted values, so requests that come out alike share one entry. A hit
 * stamps the entry with the current frame number, and endFrame() evicts by that stamp. The OpenGL
 * context must be current in get(), endFrame() and the destructor, since they create or delete
 * textures.
 */
#include "platform/desktop/internal/TextRenderer.h"

#include "platform/desktop/TextLimits.h"

#include <SDL.h>
#include <SDL_ttf.h>
#include <algorithm>
#include <epoxy/gl.h>

namespace wendra {

namespace {
// Counted in calls of endFrame(): an entry last used in frame 10 goes when the counter reaches
// 251, as 251 - 10 = 241 is the first difference above 240.
constexpr unsigned long kKeepFrames = 240;
}

TextRenderer::~TextRenderer() {
    for (auto& [k, t] : cache_)
        if (t.id) glDeleteTextures(1, &t.id);
}

std::string TextRenderer::init() {
    return metrics_.open();
}

int TextRenderer::lineWidth(const std::string& whole, int pixelSize, bool bold) {
    if (whole.empty() || !metrics_.ready()) return 0;
    pixelSize = std::clamp(pixelSize, 1, TextLimits::kMaxPixelSize);
    auto key = std::make_tuple(std::string(TextLimits::cut(whole, pixelSize)), pixelSize, bold);
    if (auto it = widths_.find(key); it != widths_.end()) {
        it->second.lastUsed = frame_;
        return it->second.pixels;
    }
    const int w = int(metrics_.lineWidth(std::get<0>(key), pixelSize, bold));
    widths_.emplace(std::move(key), Width{w, frame_});
    return w;
}

const TextRenderer::Texture* TextRenderer::get(const std::string& whole, int pixelSize, int wrapWidth,
                                               int align, bool bold) {
    if (whole.empty() || !metrics_.ready()) return nullptr;
    pixelSize = std::clamp(pixelSize, 1, TextLimits::kMaxPixelSize);
    wrapWidth = std::clamp(wrapWidth, 0, TextLimits::kMaxPictureWidth);
    const std::string text(TextLimits::cut(whole, pixelSize));
    // A single line too wide for one picture is wrapped at the limit instead. This is settled
    // before the key is built, so the entry is shared with a caller who asks for that wrap width.
    if (wrapWidth == 0 && lineWidth(text, pixelSize, bold) > TextLimits::kMaxPictureWidth)
        wrapWidth = TextLimits::kMaxPictureWidth;
    auto key = std::make_tuple(text, pixelSize, wrapWidth, align, bold);
    auto it = cache_.find(key);
    if (it != cache_.end()) {
        it->second.lastUsed = frame_;
        return it->second.failed ? nullptr : &it->second;
    }
    ++renders_;
    auto fail = [&]() -> const Texture* {
        Texture t;
        t.failed = true;
        t.lastUsed = frame_;
        cache_.emplace(key, t);
        return nullptr;
    };
    TTF_Font* f = metrics_.font(pixelSize, bold);
    if (!f) return fail();
    SDL_Color white{255, 255, 255, 255};
    TTF_SetFontWrappedAlign(f, align == 1   ? TTF_WRAPPED_ALIGN_CENTER
                               : align == 2 ? TTF_WRAPPED_ALIGN_RIGHT
                                            : TTF_WRAPPED_ALIGN_LEFT);
    SDL_Surface* s = wrapWidth > 0 ? TTF_RenderUTF8_Blended_Wrapped(f, text.c_str(), white, Uint32(wrapWidth))
                                   : TTF_RenderUTF8_Blended(f, text.c_str(), white);
    if (!s) return fail();
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(s, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(s);
    if (!rgba) return fail();
    Texture t;
    t.width = rgba->w;
    t.height = rgba->h;
    t.lastUsed = frame_;
    glGenTextures(1, &t.id);
    glBindTexture(GL_TEXTURE_2D, t.id);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 4);
    // Row length counts pixels and pitch counts bytes, four to a pixel, so padding at the end of a
    // surface row is skipped. It goes back to 0 below because it is context state that later
    // uploads would inherit.
    glPixelStorei(GL_UNPACK_ROW_LENGTH, rgba->pitch / 4);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, t.width, t.height, 0, GL_RGBA, GL_UNSIGNED_BYTE, rgba->pixels);
    glPixelStorei(GL_UNPACK_ROW_LENGTH, 0);
    // Drawn pixel for pixel, where the nearest texel is the exact one and the cheapest to find.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    SDL_FreeSurface(rgba);
    // Map nodes do not move, so the pointer holds until endFrame() evicts the entry.
    return &cache_.emplace(key, t).first->second;
}

void TextRenderer::endFrame() {
    ++frame_;
    rendersLastFrame_ = renders_;
    renders_ = 0;
    for (auto it = cache_.begin(); it != cache_.end();) {
        if (frame_ - it->second.lastUsed > kKeepFrames) {
            if (it->second.id) glDeleteTextures(1, &it->second.id);
            it = cache_.erase(it);
        } else {
            ++it;
        }
    }
    std::erase_if(widths_, [&](const auto& entry) { return frame_ - entry.second.lastUsed > kKeepFrames; });
}

} // namespace wendra
