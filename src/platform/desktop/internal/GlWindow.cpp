/*
 * Owns the SDL window and its OpenGL context, and passes size, sync, fullscreen and mouse requests
 * on to SDL. open() comes first: it sets the context attributes, creates the window, then the
 * context, and checks the version the driver really gives. Most other methods do nothing without a
 * window, while readPixels() calls OpenGL directly and needs the context current.
 */
#include "platform/desktop/internal/GlWindow.h"

#include <SDL.h>
#include <algorithm>
#include <epoxy/gl.h>

namespace wendra {

GlWindow::~GlWindow() {
    // The context goes before the window it was created for, and the video subsystem last.
    if (context_) SDL_GL_DeleteContext(context_);
    if (window_) SDL_DestroyWindow(window_);
    if (window_ || context_) SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

std::string GlWindow::open(const std::string& title, int width, int height, bool fullscreen, bool vsync) {
    SDL_SetHint(SDL_HINT_APP_NAME, "Wendra");
    // Touches and the mouse stay apart: a finger is a finger, the mouse is the mouse.
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0)
        return std::string("no display could be opened: ") + SDL_GetError();
    // SDL reads these attributes while creating the window and context, so they must be set before
    // both calls.
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_CORE);
    SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
    // No depth buffer: the 3D picture has its own, and only onto a window without one does a
    // software rasteriser copy it on its fast path (see SceneTarget).
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);
    SDL_GL_SetAttribute(SDL_GL_STENCIL_SIZE, 0);
    Uint32 flags = SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
    if (fullscreen) flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
    window_ =
        SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width, height, flags);
    if (!window_) return std::string("the window could not be opened: ") + SDL_GetError();
    SDL_SetWindowMinimumSize(window_, 320, 200);
    context_ = SDL_GL_CreateContext(window_);
    if (!context_) return std::string("OpenGL 3.3 core is not available: ") + SDL_GetError();
    SDL_GL_MakeCurrent(window_, context_);
    // The version is coded as ten times major plus minor, so 3.3 is 33 and 4.6 is 46. The query
    // needs a current context, hence its place after SDL_GL_MakeCurrent.
    if (epoxy_gl_version() < 33)
        return "OpenGL 3.3 core is not available (the driver offers " +
               std::to_string(epoxy_gl_version() / 10) + "." + std::to_string(epoxy_gl_version() % 10) + ")";
    const char* r = reinterpret_cast<const char*>(glGetString(GL_RENDERER));
    renderer_ = r ? r : "unknown";
    fullscreen_ = fullscreen;
    setVsync(vsync);
    return {};
}

// The surface borrows the icon's pixels instead of copying them, so it is freed before the
// caller's image can go away; freeing it leaves the pixels alone.
void GlWindow::setIcon(const PixelImage& icon) {
    if (!window_ || icon.empty()) return;
    SDL_Surface* s =
        SDL_CreateRGBSurfaceWithFormatFrom(const_cast<std::uint8_t*>(icon.rgba.data()), icon.width,
                                           icon.height, 32, icon.width * 4, SDL_PIXELFORMAT_RGBA32);
    if (!s) return;
    SDL_SetWindowIcon(window_, s);
    SDL_FreeSurface(s);
}

void GlWindow::setFullscreen(bool on) {
    if (!window_) return;
    // The flag changes only when SDL accepts the switch, so fullscreen() keeps reporting the mode
    // in force.
    if (SDL_SetWindowFullscreen(window_, on ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0) == 0) fullscreen_ = on;
}

void GlWindow::setVsync(bool on) {
    // Adaptive sync first (a late frame tears instead of waiting a whole refresh), then plain.
    vsync_ = on && (SDL_GL_SetSwapInterval(-1) == 0 || SDL_GL_SetSwapInterval(1) == 0);
    if (!on) SDL_GL_SetSwapInterval(0);
}

void GlWindow::setMouseCaptured(bool on) {
    if (on == captured_ || !window_) return;
    // Capture is recorded only if SDL grants it, but a release is recorded even when SDL reports
    // failure.
    if (SDL_SetRelativeMouseMode(on ? SDL_TRUE : SDL_FALSE) == 0 || !on) captured_ = on;
}

void GlWindow::drawableSize(int& width, int& height) const {
    width = height = 0;
    if (window_) SDL_GL_GetDrawableSize(window_, &width, &height);
    // At least 1 by 1, so callers can divide by the size.
    width = std::max(width, 1);
    height = std::max(height, 1);
}

void GlWindow::pixelsPerPoint(float& x, float& y) const {
    int pw = 1, ph = 1, ww = 1, wh = 1;
    if (window_) {
        SDL_GL_GetDrawableSize(window_, &pw, &ph);
        SDL_GetWindowSize(window_, &ww, &wh);
    }
    // A window 1280 points wide with 2560 drawable pixels gives 2.0.
    x = ww > 0 ? float(pw) / float(ww) : 1.0f;
    y = wh > 0 ? float(ph) / float(wh) : 1.0f;
}

void GlWindow::swap() {
    if (window_) SDL_GL_SwapWindow(window_);
}

// Call this before swap(), after which the back buffer's content is undefined. OpenGL returns the
// bottom row first, so with height 3 output row 0 is copied from row 2.
PixelImage GlWindow::readPixels(int width, int height) const {
    PixelImage bottomUp(width, height), out(width, height);
    glBindFramebuffer(GL_READ_FRAMEBUFFER, 0);
    glReadBuffer(GL_BACK);
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadPixels(0, 0, width, height, GL_RGBA, GL_UNSIGNED_BYTE, bottomUp.rgba.data());
    for (int y = 0; y < height; ++y)
        std::copy_n(bottomUp.at(0, height - 1 - y), std::size_t(width) * 4, out.at(0, y));
    // The picture is opaque whatever the blending left in the alpha channel.
    for (std::size_t i = 3; i < out.rgba.size(); i += 4)
        out.rgba[i] = 255;
    return out;
}

} // namespace wendra
