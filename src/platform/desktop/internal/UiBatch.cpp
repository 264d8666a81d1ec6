/*
 * Collects coloured, textured triangles in one vertex list and sends them to GL in the order they
 * were added, so later shapes lie over earlier ones. A shape with another texture than the waiting
 * ones flushes the list first, so neighbours that share a texture save draws. init() comes once,
 * with a GL context current; then a frame runs begin(), the shapes and end(). begin() sets the
 * blending, viewport and shader the shapes rely on, so other GL drawing in between would have to
 * restore them.
 */
#include "platform/desktop/internal/UiBatch.h"

#include <algorithm>
#include <epoxy/gl.h>

namespace wendra {

namespace {
const char* kVertex = R"(#version 330 core
layout(location = 0) in vec2 aPosition;
layout(location = 1) in vec2 aUv;
layout(location = 2) in vec4 aColor;
uniform vec2 uScreen;
out vec2 vUv;
out vec4 vColor;
void main() {
    vUv = aUv;
    vColor = aColor;
    gl_Position = vec4(aPosition / uScreen * 2.0 - 1.0, 0.0, 1.0);
}
)";
// The zero added (uLift) keeps the rasteriser off its fast path for textured rectangles on a
// window without a depth buffer: on Mesa 22 that path loses every such rectangle drawn after
// the window's first flush. The copy of the 3D picture takes a path of its own (SceneTarget).
const char* kFragment = R"(#version 330 core
in vec2 vUv;
in vec4 vColor;
uniform sampler2D uTexture;
uniform vec4 uLift;
out vec4 fragColor;
void main() { fragColor = texture(uTexture, vUv) * vColor + uLift; }
)";
// Position, texture coordinate and colour: 2 + 2 + 4 floats, which gives the offsets init() hands
// to GL.
constexpr int kFloatsPerVertex = 8;
} // namespace

UiBatch::~UiBatch() {
    if (vao_) glDeleteVertexArrays(1, &vao_);
    if (vbo_) glDeleteBuffers(1, &vbo_);
}

std::string UiBatch::init() {
    if (auto e = shader_.build("interface", kVertex, kFragment); !e.empty()) return e;
    glGenVertexArrays(1, &vao_);
    glGenBuffers(1, &vbo_);
    glBindVertexArray(vao_);
    glBindBuffer(GL_ARRAY_BUFFER, vbo_);
    const GLsizei stride = kFloatsPerVertex * sizeof(float);
    glEnableVertexAttribArray(0);
    glVertexAttribPointer(0, 2, GL_FLOAT, GL_FALSE, stride, nullptr);
    glEnableVertexAttribArray(1);
    glVertexAttribPointer(1, 2, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(2 * sizeof(float)));
    glEnableVertexAttribArray(2);
    glVertexAttribPointer(2, 4, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(4 * sizeof(float)));
    glBindVertexArray(0);
    return {};
}

void UiBatch::begin(int screenWidth, int screenHeight) {
    width_ = std::max(screenWidth, 1);
    height_ = std::max(screenHeight, 1);
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_CULL_FACE);
    glEnable(GL_BLEND);
    // Alpha has its own factors so that an opaque target stays opaque: 0.5 over 1 gives 0.5 + 1 *
    // 0.5 = 1, where the colour's factors would leave 0.75.
    glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    glViewport(0, 0, width_, height_);
    shader_.use();
    glUniform2f(shader_.uniform("uScreen"), float(width_), float(height_));
    glUniform1i(shader_.uniform("uTexture"), 0);
    glUniform4f(shader_.uniform("uLift"), 0, 0, 0, 0);
    glActiveTexture(GL_TEXTURE0);
    texture_ = 0;
    shapes_ = draws_ = 0;
    vertices_.clear();
}

void UiBatch::vertex(Vec2 p, Vec2 uv, Color c) {
    vertices_.insert(vertices_.end(), {p.x, p.y, uv.x, uv.y, c.r, c.g, c.b, c.a});
}

void UiBatch::quad(unsigned texture, Rect r, Color c, Vec2 uv0, Vec2 uv1) {
    // See-through, empty or off the screen: nothing would change on it.
    if (c.a <= 0.001f || r.width == 0 || r.height == 0) return;
    // A negative width or height mirrors the picture, so the bounds are sorted for the test while
    // the corners below keep their direction.
    float x0 = std::min(r.x, r.x + r.width), x1 = std::max(r.x, r.x + r.width);
    float y0 = std::min(r.y, r.y + r.height), y1 = std::max(r.y, r.y + r.height);
    if (x0 >= float(width_) || y0 >= float(height_) || x1 <= 0 || y1 <= 0) return;
    ++shapes_;
    if (texture != texture_) {
        flush();
        texture_ = texture;
    }
    Vec2 a{r.x, r.y}, b{r.x + r.width, r.y}, d{r.x + r.width, r.y + r.height}, e{r.x, r.y + r.height};
    vertex(a, uv0, c);
    vertex(b, {uv1.x, uv0.y}, c);
    vertex(d, uv1, c);
    vertex(a, uv0, c);
    vertex(d, uv1, c);
    vertex(e, {uv0.x, uv1.y}, c);
}

void UiBatch::opaqueQuad(unsigned texture, Rect r, Color c) {
    // Shapes already waiting must be drawn while blending is still on, and this one before it
    // returns; hence a flush on both sides.
    flush();
    glDisable(GL_BLEND);
    quad(texture, r, c);
    flush();
    glEnable(GL_BLEND);
}

void UiBatch::triangle(unsigned texture, Vec2 a, Vec2 b, Vec2 c, Vec2 ta, Vec2 tb, Vec2 tc, Color color) {
    if (color.a <= 0.001f) return;
    ++shapes_;
    if (texture != texture_) {
        flush();
        texture_ = texture;
    }
    vertex(a, ta, color);
    vertex(b, tb, color);
    vertex(c, tc, color);
}

void UiBatch::outline(unsigned white, Rect r, float t, Color c) {
    quad(white, {r.x, r.y, r.width, t}, c);
    quad(white, {r.x, r.y + r.height - t, r.width, t}, c);
    // The sides stop short of the top and bottom strips, so the corners are not painted twice and
    // a see-through colour stays even: t = 2 in a rectangle 20 high leaves sides 16 high.
    quad(white, {r.x, r.y + t, t, r.height - 2 * t}, c);
    quad(white, {r.x + r.width - t, r.y + t, t, r.height - 2 * t}, c);
}

void UiBatch::flush() {
    if (vertices_.empty()) return;
    // The texture is bound here rather than when it is chosen: an upload in between, such as a new
    // text, may have bound another.
    glBindTexture(GL_TEXTURE_2D, texture_);
    glBindVertexArray(vao_);
    glBindBuffer(GL_ARRAY_BUFFER, vbo_);
    glBufferData(GL_ARRAY_BUFFER, GLsizeiptr(vertices_.size() * sizeof(float)), vertices_.data(),
                 GL_STREAM_DRAW);
    glDrawArrays(GL_TRIANGLES, 0, GLsizei(vertices_.size() / kFloatsPerVertex));
    ++draws_;
    vertices_.clear();
}

void UiBatch::end() {
    flush();
    glBindVertexArray(0);
    glDisable(GL_BLEND);
}

} // namespace wendra
