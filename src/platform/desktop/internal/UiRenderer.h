#pragma once
// The interface over the 3D picture: the legacy screen textures, the canvas (images with their
// fills and fades, texts, buttons with hover and pressed states, toggles, dropdowns and their
// open lists), the immediate-mode sliders, the keyboard focus, and the captions.
#include "platform/desktop/CaptionFeed.h"
#include "platform/desktop/UiScene.h"
#include "platform/desktop/UiState.h"
#include "platform/desktop/internal/TextRenderer.h"
#include "platform/desktop/internal/UiBatch.h"

#include <string>

namespace wendra {

class World;
class SceneTracker;
class GlTextures;

class UiRenderer {
public:
    explicit UiRenderer(GlTextures& textures) : textures_(textures) {}
    std::string init(); // "" or what failed; text missing is a warning, not a failure
    const std::string& textWarning() const { return textWarning_; }

    void render(World& world, const SceneTracker& tracker, const UiState& state,
                const std::vector<CaptionFeed::Line>& captions, int width, int height);

private:
    void drawElement(const UiElement& e, const UiState& state, int screenWidth, int screenHeight);
    void drawImage(const UiElement& e, Color tint);
    void drawText(const std::string& text, Rect r, int size, int alignment, Color c, bool bold = false);
    void drawToggle(const UiElement& e, bool dim, Color tint);
    static Rect toggleBox(const Rect& toggle);
    void drawDropdown(const UiElement& e, bool dim, bool open);
    void drawDropdownList(World& world, const UiState& state, const std::vector<UiElement>& elements,
                          int height);
    void drawSliders(World& world, const UiState& state, int width, int height);
    void drawCaptions(const std::vector<CaptionFeed::Line>& captions, int width, int height);

    GlTextures& textures_;
    UiBatch batch_;
    TextRenderer text_;
    std::string textWarning_;
    const std::vector<UiElement>* current_ = nullptr; // this frame's elements while drawing
};

} // namespace wendra
