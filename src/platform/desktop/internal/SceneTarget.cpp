#include "platform/desktop/internal/SceneTarget.h"

#include <cstdlib>
#include <epoxy/gl.h>
#include <string>

namespace wendra {

namespace {
const char* kVertex = R"(#version 330 core
layout(location = 0) in vec2 aPosition;
out vec2 vUv;
void main() {
    vUv = aPosition * 0.5 + 0.5;
    gl_Position = vec4(aPosition, 0.0, 1.0);
}
)";
// The texel as it is, made opaque: the rasteriser recognises this shader as a plain copy.
const char* kFast = R"(#version 330 core
in vec2 vUv;
uniform sampler2D uPicture;
out vec4 fragColor;
void main() { fragColor = vec4(texture(uPicture, vUv).rgb, 1.0); }
)";
// The same with a zero added, which keeps the rasteriser off its fast paths (see UiBatch).
const char* kGeneral = R"(#version 330 core
in vec2 vUv;
uniform sampler2D uPicture;
uniform vec4 uLift;
out vec4 fragColor;
void main() { fragColor = vec4(texture(uPicture, vUv).rgb, 1.0) + uLift; }
)";

bool near(const unsigned char* got, const float* rgb) {
    for (int i = 0; i < 3; ++i)
        if (std::abs(int(got[i]) - int(rgb[i] * 255 + 0.5f)) > 3) return false;
    return true;
}
} // namespace

SceneTarget::~SceneTarget() {
    release();
    if (vao_) glDeleteVertexArrays(1, &vao_);
    if (vbo_) glDeleteBuffers(1, &vbo_);
}

void SceneTarget::release() {
    if (fbo_) glDeleteFramebuffers(1, &fbo_);
    if (color_) glDeleteTextures(1, &color_);
    if (depth_) glDeleteRenderbuffers(1, &depth_);
    fbo_ = color_ = depth_ = 0;
    width_ = height_ = 0;
}

std::string SceneTarget::init() {
    if (auto e = fast_.build("picture copy", kVertex, kFast); !e.empty()) return e;
    if (auto e = general_.build("picture copy", kVertex, kGeneral); !e.empty()) return e;
    // Two triangles sharing the diagonal, corner by corner as the rasteriser's check for a
    // rectangle expects them.
    const float quad[] = {-1, -1, 1, -1, 1, 1, -1, -1, 1, 1, -1, 1};
    glGenVertexArrays(1, &vao_);
    glGenBuffers(1, &vbo_);
    glBindVertexArray(vao_);
    glBindBuffer(GL_ARRAY_BUFFER, vbo_);
    glBufferData(GL_ARRAY_BUFFER, sizeof quad, quad, GL_STATIC_DRAW);
    glEnableVertexAttribArray(0);
    glVertexAttribPointer(0, 2, GL_FLOAT, GL_FALSE, 2 * sizeof(float), nullptr);
    glBindVertexArray(0);

    // WENDRA_PICTURE_COPY=general skips the trial: the way out on a driver whose fast path passes
    // it and still shows a wrong picture.
    if (const char* forced = std::getenv("WENDRA_PICTURE_COPY"); forced && std::string(forced) == "general") {
        copy_ = Copy::General;
        return {};
    }
    // Two colours with red and blue apart, each waited for: a path that only fails after the
    // window's first flush shows on the second.
    const float first[] = {1.0f, 0.5f, 0.0f}, second[] = {0.0f, 0.5f, 1.0f};
    copy_ = Copy::Fast;
    unsigned char a[4], b[4];
    trial(first, a);
    trial(second, b);
    if (near(a, first) && near(b, second))
        copy_ = Copy::Fast;
    else if (near(a, second) && near(b, first))
        copy_ = Copy::FastSwapped;
    else
        copy_ = Copy::General;
    release();
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    return {};
}

void SceneTarget::trial(const float* rgb, unsigned char* got) {
    create(8, 8, true);
    glViewport(0, 0, 8, 8);
    glClearColor(rgb[0], rgb[1], rgb[2], 1);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    draw(16, 16);
    glFinish();
    glBindFramebuffer(GL_READ_FRAMEBUFFER, 0);
    glReadBuffer(GL_BACK);
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    got[0] = got[1] = got[2] = got[3] = 0;
    glReadPixels(4, 4, 1, 1, GL_RGBA, GL_UNSIGNED_BYTE, got);
}

void SceneTarget::create(int w, int h, bool blueFirst) {
    release();
    width_ = w, height_ = h;
    glGenTextures(1, &color_);
    glBindTexture(GL_TEXTURE_2D, color_);
    // An unsized format with blue-first data is what makes the driver store it blue first.
    if (blueFirst)
        glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, w, h, 0, GL_BGRA, GL_UNSIGNED_BYTE, nullptr);
    else
        glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, w, h, 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    glGenRenderbuffers(1, &depth_);
    glBindRenderbuffer(GL_RENDERBUFFER, depth_);
    glRenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH_COMPONENT24, w, h);
    glGenFramebuffers(1, &fbo_);
    glBindFramebuffer(GL_FRAMEBUFFER, fbo_);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, color_, 0);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER, depth_);
}

void SceneTarget::bind(int w, int h) {
    if (!fbo_ || w != width_ || h != height_) create(w, h, copy_ != Copy::General);
    glBindFramebuffer(GL_FRAMEBUFFER, fbo_);
}

void SceneTarget::copyTo(int windowWidth, int windowHeight) {
    if (!fbo_) return;
    draw(windowWidth, windowHeight);
    // The rasteriser takes its fast path tile by tile, only where a tile holds nothing else: a
    // tile that also holds a triangle of the interface is drawn on the general path, which
    // converts the colours, and would undo the exchange there. Sent off on its own, the copy
    // fills every tile alone.
    if (copy_ == Copy::FastSwapped) glFlush();
}

void SceneTarget::draw(int windowWidth, int windowHeight) {
    glViewport(0, 0, windowWidth, windowHeight);
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_CULL_FACE);
    glDisable(GL_BLEND);
    GlShader& shader = copy_ == Copy::General ? general_ : fast_;
    shader.use();
    glUniform1i(shader.uniform("uPicture"), 0);
    if (copy_ == Copy::General) glUniform4f(shader.uniform("uLift"), 0, 0, 0, 0);
    glActiveTexture(GL_TEXTURE0);
    glBindTexture(GL_TEXTURE_2D, color_);
    glBindVertexArray(vao_);
    glDrawArrays(GL_TRIANGLES, 0, 6);
    glBindVertexArray(0);
}

} // namespace wendra
