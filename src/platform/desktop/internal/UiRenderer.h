#pragma once
// The interface over the 3D picture: the legacy screen textures, the canvas (images with their
// fills and fades, texts, buttons with hover and pressed states, toggles, dropdowns and their
// open lists), the immediate-mode sliders, the keyboard focus, the prompts of the keys and
// buttons by the controls they press, and the captions.
#include "platform/desktop/CaptionFeed.h"
#include "platform/desktop/ControlPrompts.h"
#include "platform/desktop/UiScene.h"
#include "platform/desktop/UiState.h"
#include "platform/desktop/internal/TextRenderer.h"
#include "platform/desktop/internal/UiBatch.h"

#include <map>
#include <string>
#include <tuple>

namespace wendra {

class World;
class GameObject;
class Text;
class SceneTracker;
class GlTextures;
class ScreenTexture;

class UiRenderer {
public:
    explicit UiRenderer(GlTextures& textures) : textures_(textures) {}
    std::string init(); // "" or what failed; text missing is a warning, not a failure
    const std::string& textWarning() const { return textWarning_; }

    // Gathers this frame's interface. True when a picture of it hides the whole screen: then
    // nothing under it, the 3D picture included, can be seen, and none of that is drawn.
    bool prepare(World& world, const SceneTracker& tracker, const UiState& state, int width, int height);
    // Draws what prepare() gathered over the bound framebuffer, from the covering picture up.
    void render(World& world, const UiState& state, const std::vector<CaptionFeed::Line>& captions,
                const std::vector<ControlPrompt>& prompts, int width, int height);

    struct Stats {
        int shapes = 0; // rectangles and triangles handed to the rasteriser
        int draws = 0;  // draw calls they took
        int texts = 0;  // texts rendered into pictures (or tried), not those shown as before
        bool coversScene = false;
    };
    const Stats& stats() const { return stats_; }

private:
    // A text past TextLimits is drawn cut or smaller; the scene hears of it once.
    static void reportOverLimits(World& world, const GameObject& object, const Text& text);
    Color tintOf(const UiElement& e, const UiState& state) const;
    bool covers(const UiElement& e, const UiState& state, int width, int height);
    void drawElement(const UiElement& e, const UiState& state, int screenWidth, int screenHeight,
                     bool opaque = false);
    void drawImage(const UiElement& e, Color tint, bool opaque);
    const TextBlock& layout(const std::string& text, Rect box, const TextStyle& style);
    void drawText(const std::string& text, Rect r, const TextStyle& style, int alignment, Color c,
                  bool bold = false);
    void drawToggle(const UiElement& e, bool dim, Color tint);
    void drawDropdown(const UiElement& e, bool dim, bool open);
    void drawDropdownList(World& world, const UiState& state, const std::vector<UiElement>& elements,
                          int height);
    void drawSliders(World& world, const UiState& state, int width, int height);
    void drawCaptions(const std::vector<CaptionFeed::Line>& captions, int width, int height);
    // Each on its control's lower right corner, kept on the screen.
    void drawPrompts(const std::vector<ControlPrompt>& prompts, int width, int height);

    GlTextures& textures_;
    UiBatch batch_;
    TextRenderer text_;
    std::string textWarning_;
    std::vector<UiElement> elements_; // this frame's, from prepare()
    std::vector<ScreenTexture*> legacy_;
    std::size_t first_ = 0; // the covering element, or 0
    Stats stats_;
    const std::vector<UiElement>* current_ = nullptr; // this frame's elements while drawing
    using LayoutKey = std::tuple<std::string, int, int, int, int, bool, bool, int>;
    struct LaidOut {
        TextBlock block;
        unsigned long lastUsed;
    };
    static constexpr unsigned long kKeepLayouts = 240; // frames a layout not drawn is kept
    std::map<LayoutKey, LaidOut> layouts_;
    unsigned long frame_ = 0;
};

} // namespace wendra
