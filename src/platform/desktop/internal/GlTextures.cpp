/*
 * Turns names into OpenGL texture ids, building each texture on its first request and handing back
 * the same id afterwards. A request passes through surface() or sprite() to picture() for the
 * pixels, then to keep(), which uploads them and notes the ids that are fully opaque. The two
 * kinds have separate caches, since one name can give different pixels and sampling in each.
 * Requests and destruction both call OpenGL, so its context must be current for them.
 */
#include "platform/desktop/internal/GlTextures.h"

#include "platform/desktop/PngFile.h"
#include "platform/desktop/TextureFactory.h"

#include <algorithm>
#include <cmath>
#include <epoxy/gl.h>
#include <iostream>

namespace wendra {

GlTextures::GlTextures(Warn warn) : warn_(std::move(warn)) {
    // Calling an empty std::function throws, so a missing callback is replaced here and picture()
    // can warn without checking.
    if (!warn_) warn_ = [](const std::string& m) { std::cerr << "wendra: " << m << "\n"; };
}

GlTextures::~GlTextures() {
    auto drop = [](unsigned& t) {
        // An id of 0 means the texture was never made, as with white_ before its first use.
        if (t) glDeleteTextures(1, &t);
        t = 0;
    };
    for (auto& [n, t] : surfaces_)
        drop(t);
    for (auto& [n, t] : sprites_)
        drop(t);
    drop(white_);
    drop(vignette_);
}

// Only later first requests see the new root; names already in a cache keep their textures.
void GlTextures::setAssetsRoot(std::filesystem::path root) {
    root_ = std::move(root);
}

unsigned GlTextures::upload(const PixelImage& image, Kind kind) {
    GLuint id = 0;
    glGenTextures(1, &id);
    glBindTexture(GL_TEXTURE_2D, id);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, image.width, image.height, 0, GL_RGBA, GL_UNSIGNED_BYTE,
                 image.rgba.data());
    const bool surface = kind == Kind::Surface;
    const GLint wrap = surface ? GL_REPEAT : GL_CLAMP_TO_EDGE;
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, wrap);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, wrap);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    if (surface) {
        glGenerateMipmap(GL_TEXTURE_2D);
        // One mip level a pixel: a software rasteriser halves its texture work for a blur no one sees.
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR_MIPMAP_NEAREST);
    } else {
        // Interface pictures are drawn near their own size, where mip levels only cost time.
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    }
    return id;
}

unsigned GlTextures::keep(const PixelImage& image, Kind kind) {
    unsigned id = upload(image, kind);
    bool solid = !image.rgba.empty();
    // Alpha is the fourth byte of each pixel, hence the start at 3 and the step of 4. The scan
    // ends at the first value below 255, and an empty image never counts as opaque.
    for (std::size_t i = 3; solid && i < image.rgba.size(); i += 4)
        solid = image.rgba[i] == 255;
    if (solid) opaque_.insert(id);
    return id;
}

PixelImage GlTextures::picture(const std::string& name, bool forInterface) {
    if (!root_.empty()) {
        for (const char* ext : {".png", ".jpg", ".jpeg", ".tga"}) {
            std::filesystem::path file = root_ / "textures" / (name + ext);
            std::error_code ec;
            if (!std::filesystem::exists(file, ec)) continue;
            std::string err;
            if (auto img = readPicture(file, err)) {
                // Pictures are stored top row first; GL wants the bottom row first.
                PixelImage flipped(img->width, img->height);
                for (int y = 0; y < img->height; ++y)
                    std::copy_n(img->at(0, img->height - 1 - y), std::size_t(img->width) * 4,
                                flipped.at(0, y));
                return flipped;
            }
            // The first extension that exists decides: if that file cannot be read, the others are
            // not tried and a generated picture takes its place.
            warn_("texture " + name + ": " + err + "; using a generated one");
            break;
        }
    }
    return forInterface ? TextureFactory::makeSprite(name, 128) : TextureFactory::make(name, 256);
}

unsigned GlTextures::surface(const std::string& name) {
    if (name.empty()) return white();
    auto it = surfaces_.find(name);
    if (it != surfaces_.end()) return it->second;
    unsigned id = keep(picture(name, false), Kind::Surface);
    surfaces_.emplace(name, id);
    return id;
}

unsigned GlTextures::sprite(const std::string& name) {
    if (name.empty()) return white();
    auto it = sprites_.find(name);
    if (it != sprites_.end()) return it->second;
    unsigned id = keep(picture(name, true), Kind::Interface);
    sprites_.emplace(name, id);
    return id;
}

unsigned GlTextures::white() {
    if (!white_) {
        PixelImage img(1, 1);
        img.set(0, 0, 255, 255, 255, 255);
        white_ = keep(img, Kind::Interface);
    }
    return white_;
}

unsigned GlTextures::vignette() {
    if (!vignette_) {
        const int n = 128;
        PixelImage img(n, n);
        for (int y = 0; y < n; ++y)
            for (int x = 0; x < n; ++x) {
                // Sampling at pixel centres keeps the picture symmetric: u runs from -0.992 at x 0
                // to 0.992 at x 127.
                float u = (float(x) + 0.5f) / n * 2 - 1, v = (float(y) + 0.5f) / n * 2 - 1;
                float r = std::sqrt(u * u + v * v) / std::sqrt(2.0f);
                // Clear up to r 0.45, then darker with the square. The middle of an edge has r
                // 0.70, so a is 0.457 and alpha 41; a corner has r 0.992 and alpha 194.
                float a = std::clamp((r - 0.45f) / 0.55f, 0.0f, 1.0f);
                img.set(x, y, 0, 0, 0, std::uint8_t(a * a * 200));
            }
        vignette_ = keep(img, Kind::Interface);
    }
    return vignette_;
}

} // namespace wendra
