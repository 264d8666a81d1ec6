#pragma once
// Quads and triangles of the interface in screen pixels (bottom-left origin), gathered and drawn
// in as few calls as the textures allow.
#include "platform/core/Math.h"
#include "platform/desktop/internal/GlShader.h"

#include <vector>

namespace wendra {

class UiBatch {
public:
    UiBatch() = default;
    ~UiBatch();
    UiBatch(const UiBatch&) = delete;
    UiBatch& operator=(const UiBatch&) = delete;

    std::string init();
    void begin(int screenWidth, int screenHeight);
    // uv0 is the texture at the rectangle's bottom left, uv1 at its top right.
    void quad(unsigned texture, Rect r, Color c, Vec2 uv0 = {0, 0}, Vec2 uv1 = {1, 1});
    // A quad that hides what is under it, drawn without blending: for a large one, markedly less
    // work for a software rasteriser.
    void opaqueQuad(unsigned texture, Rect r, Color c);
    void triangle(unsigned texture, Vec2 a, Vec2 b, Vec2 c, Vec2 ta, Vec2 tb, Vec2 tc, Color color);
    // A frame of `thickness` pixels inside the rectangle.
    void outline(unsigned white, Rect r, float thickness, Color c);
    void end();
    // Since begin(): the rectangles and triangles kept (those that show), and the draws they took.
    int shapes() const { return shapes_; }
    int draws() const { return draws_; }

private:
    void flush();
    void vertex(Vec2 p, Vec2 uv, Color c);

    GlShader shader_;
    unsigned vao_ = 0, vbo_ = 0;
    unsigned texture_ = 0;
    int width_ = 1, height_ = 1;
    int shapes_ = 0, draws_ = 0;
    std::vector<float> vertices_;
};

} // namespace wendra
