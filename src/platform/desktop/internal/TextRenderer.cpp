#include "platform/desktop/internal/TextRenderer.h"

#include <SDL.h>
#include <SDL_ttf.h>
#include <algorithm>
#include <epoxy/gl.h>

namespace wendra {

namespace {
constexpr unsigned long kKeepFrames = 240;
}

TextRenderer::~TextRenderer() {
    for (auto& [k, t] : cache_)
        glDeleteTextures(1, &t.id);
}

std::string TextRenderer::init() {
    return metrics_.open();
}

int TextRenderer::lineWidth(const std::string& text, int pixelSize, bool bold) {
    return int(metrics_.lineWidth(text, pixelSize, bold));
}

const TextRenderer::Texture* TextRenderer::get(const std::string& text, int pixelSize, int wrapWidth,
                                               int align, bool bold) {
    if (text.empty() || !metrics_.ready()) return nullptr;
    auto key = std::make_tuple(text, pixelSize, std::max(wrapWidth, 0), align, bold);
    auto it = cache_.find(key);
    if (it != cache_.end()) {
        it->second.lastUsed = frame_;
        return &it->second;
    }
    TTF_Font* f = metrics_.font(pixelSize, bold);
    if (!f) return nullptr;
    SDL_Color white{255, 255, 255, 255};
    TTF_SetFontWrappedAlign(f, align == 1   ? TTF_WRAPPED_ALIGN_CENTER
                               : align == 2 ? TTF_WRAPPED_ALIGN_RIGHT
                                            : TTF_WRAPPED_ALIGN_LEFT);
    SDL_Surface* s = wrapWidth > 0 ? TTF_RenderUTF8_Blended_Wrapped(f, text.c_str(), white, Uint32(wrapWidth))
                                   : TTF_RenderUTF8_Blended(f, text.c_str(), white);
    if (!s) return nullptr;
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(s, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(s);
    if (!rgba) return nullptr;
    Texture t;
    t.width = rgba->w;
    t.height = rgba->h;
    t.lastUsed = frame_;
    glGenTextures(1, &t.id);
    glBindTexture(GL_TEXTURE_2D, t.id);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 4);
    glPixelStorei(GL_UNPACK_ROW_LENGTH, rgba->pitch / 4);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, t.width, t.height, 0, GL_RGBA, GL_UNSIGNED_BYTE, rgba->pixels);
    glPixelStorei(GL_UNPACK_ROW_LENGTH, 0);
    // Drawn pixel for pixel, where the nearest texel is the exact one and the cheapest to find.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    SDL_FreeSurface(rgba);
    return &cache_.emplace(key, t).first->second;
}

void TextRenderer::endFrame() {
    ++frame_;
    for (auto it = cache_.begin(); it != cache_.end();) {
        if (frame_ - it->second.lastUsed > kKeepFrames) {
            glDeleteTextures(1, &it->second.id);
            it = cache_.erase(it);
        } else {
            ++it;
        }
    }
}

} // namespace wendra
