#pragma once
// The game's window and its OpenGL 3.3 core context, through SDL2 and libepoxy.
#include "platform/desktop/PixelImage.h"

#include <string>

struct SDL_Window;

namespace wendra {

class GlWindow {
public:
    GlWindow() = default;
    ~GlWindow();
    GlWindow(const GlWindow&) = delete;
    GlWindow& operator=(const GlWindow&) = delete;

    // Opens the window; an error text (with SDL's reason) when there is no display or no GL 3.3.
    std::string open(const std::string& title, int width, int height, bool fullscreen, bool vsync);
    void setIcon(const PixelImage& icon);
    void setFullscreen(bool on);
    bool fullscreen() const { return fullscreen_; }
    void setVsync(bool on);
    bool vsync() const { return vsync_; }
    void setMouseCaptured(bool on);
    bool mouseCaptured() const { return captured_; }

    // The picture's size in pixels (larger than the window's points on high-density screens).
    void drawableSize(int& width, int& height) const;
    // Drawable pixels per window point, across and down.
    void pixelsPerPoint(float& x, float& y) const;
    void swap();
    // The back buffer as it is now, top row first.
    PixelImage readPixels(int width, int height) const;
    SDL_Window* handle() const { return window_; }
    const std::string& rendererName() const { return renderer_; }

private:
    SDL_Window* window_ = nullptr;
    void* context_ = nullptr;
    bool fullscreen_ = false, vsync_ = false, captured_ = false;
    std::string renderer_;
};

} // namespace wendra
