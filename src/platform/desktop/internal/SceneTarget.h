#pragma once
// The 3D picture's own framebuffer, with its depth buffer, and the copy of it onto the window.
// The window has no depth buffer: only then does Mesa's software rasteriser copy a picture onto
// it on its fast path for textured rectangles, which moves rows of pixels instead of shading
// every one: at 1280x720 about 1.2 ms, against 3 ms on its general path and 5 ms for a
// framebuffer blit. The path wants the picture stored blue first and sampled at the nearest
// texel: the stretch doubles pixels rather than blending them, and the coarse grain suits the dark.
//
// On a window stored red first, Mesa 22 moves the blue-first bytes across unconverted, red and
// blue exchanged. init() draws two known colours through the copy and reads them back: if they
// come back exchanged, the 3D picture is drawn with red and blue exchanged (swapsRedAndBlue()),
// and exchanged twice the window shows the right colours; if they come back wrong in some other
// way, the copy falls back to the general path with a red-first picture (WENDRA_PICTURE_COPY=
// general asks for that path outright). The exchanged copy is sent to the rasteriser on its own,
// so that every tile of it takes the fast path.
#include "platform/desktop/internal/GlShader.h"

#include <string>

namespace wendra {

class SceneTarget {
public:
    enum class Copy {
        Fast,        // the fast path, colours as they are
        FastSwapped, // the fast path, the picture drawn with red and blue exchanged
        General,     // the rasteriser's general path
    };

    SceneTarget() = default;
    ~SceneTarget();
    SceneTarget(const SceneTarget&) = delete;
    SceneTarget& operator=(const SceneTarget&) = delete;

    // Compiles the copy and tries it on the window (current, before its first frame: the test
    // draws into a corner of the back buffer). "" or what failed.
    std::string init();
    Copy copy() const { return copy_; }
    bool swapsRedAndBlue() const { return copy_ == Copy::FastSwapped; }

    // Makes the framebuffer width x height pixels (again only when the size changes) and binds it.
    void bind(int width, int height);
    // Covers the bound framebuffer, windowWidth x windowHeight pixels, with the picture.
    void copyTo(int windowWidth, int windowHeight);
    int width() const { return width_; }
    int height() const { return height_; }

private:
    void release();
    void create(int width, int height, bool blueFirst);
    void draw(int windowWidth, int windowHeight);
    // Copies a picture cleared to `rgb` into the window's corner; what the window then holds there.
    void trial(const float* rgb, unsigned char* got);

    GlShader fast_, general_;
    Copy copy_ = Copy::General;
    unsigned fbo_ = 0, color_ = 0, depth_ = 0, vao_ = 0, vbo_ = 0;
    int width_ = 0, height_ = 0;
};

} // namespace wendra
