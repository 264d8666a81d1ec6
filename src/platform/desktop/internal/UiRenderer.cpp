/*
 * Draws the whole interface for one frame into a single UiBatch, back to front. prepare() must run
 * first in each frame: it collects the elements and the older screen textures, and finds the last
 * element that hides the full screen, so that render() can start there. render() then walks the
 * elements in order and puts sliders, prompts, the open dropdown's list, the focus frame and
 * captions over them. Text goes through two caches, layouts here and line textures in
 * TextRenderer, both aged at the end of render(). The statistics are reset by prepare() and
 * completed by render().
 */
#include "platform/desktop/internal/UiRenderer.h"

#include "platform/core/GameObject.h"
#include "platform/core/Value.h"
#include "platform/core/World.h"
#include "platform/desktop/SceneTracker.h"
#include "platform/desktop/TextLimits.h"
#include "platform/desktop/internal/GlTextures.h"
#include "platform/ui/Button.h"
#include "platform/ui/Dropdown.h"
#include "platform/ui/Image.h"
#include "platform/ui/ScreenTexture.h"
#include "platform/ui/Text.h"
#include "platform/ui/Toggle.h"
#include "platform/ui/UiSystem.h"

#include <algorithm>
#include <cmath>

namespace wendra {

namespace {

const Color kAccent{0.86f, 0.72f, 0.48f, 1};
const Color kPanel{0.07f, 0.06f, 0.06f, 0.88f};
const Color kEdge{0.62f, 0.58f, 0.52f, 1};
const Color kListEntry{0.09f, 0.08f, 0.08f, 1};
const Color kListLit{0.28f, 0.22f, 0.16f, 1};

// Scales the colour by k, capped at 1 per channel, and the opacity by alpha. times(kAccent, 0.7f)
// gives about 0.60, 0.50, 0.34 with the opacity unchanged.
Color times(Color c, float k, float alpha = 1) {
    return {std::min(c.r * k, 1.0f), std::min(c.g * k, 1.0f), std::min(c.b * k, 1.0f), c.a * alpha};
}

// The first enabled control found decides, in the order button, toggle, dropdown. An object with
// none of them enabled counts as accepting, so it is not greyed.
bool controlAccepts(GameObject& o) {
    if (auto* b = o.getComponent<Button>(); b && b->enabled()) return b->accepts();
    if (auto* t = o.getComponent<Toggle>(); t && t->enabled()) return t->accepts();
    if (auto* d = o.getComponent<Dropdown>(); d && d->enabled()) return d->accepts();
    return true;
}

// Moves every side outwards by the same amount; a negative amount shrinks the rectangle around its
// centre.
Rect grow(Rect r, float by) {
    return {r.x - by, r.y - by, r.width + 2 * by, r.height + 2 * by};
}

} // namespace

// Only a failing batch is an error. A font that does not open is kept as a warning, and the
// interface runs on without text, because drawText() returns early while the font is not ready.
std::string UiRenderer::init() {
    if (auto e = batch_.init(); !e.empty()) return e;
    textWarning_ = text_.init();
    return {};
}

const TextBlock& UiRenderer::layout(const std::string& text, Rect box, const TextStyle& style) {
    // Laid out again only when the text, its box or its style change: measuring every word of
    // every text each frame would cost more than drawing them.
    LayoutKey key{text,
                  int(std::lround(box.width * 4)),
                  int(std::lround(box.height * 4)),
                  style.pixelSize,
                  style.minPixelSize,
                  style.bestFit,
                  style.wrap,
                  int(std::lround(style.lineSpacing * 100))};
    // The key holds sizes in quarter pixels and line spacing in hundredths, so tiny float
    // differences do not cause a new layout: widths 100.0 and 100.1 both become 400, while 100.2
    // becomes 401.
    auto it = layouts_.find(key);
    if (it == layouts_.end())
        it = layouts_
                 .emplace(key, LaidOut{layoutText(text, {box.width, box.height}, style, text_.metrics()), 0})
                 .first;
    // Stamped on a hit and on a new entry alike, which replaces the 0 it was created with;
    // otherwise render() could evict a layout in the frame that made it.
    it->second.lastUsed = frame_;
    return it->second.block;
}

void UiRenderer::drawText(const std::string& text, Rect r, const TextStyle& style, int alignment, Color c,
                          bool bold) {
    if (text.empty() || c.a <= 0.001f || !text_.ready()) return;
    // Cut before it is laid out: every line of a text past the bounds would be a picture of its own.
    TextStyle capped = style;
    // The size is settled first because it is the upper bound for the smallest size: the second
    // clamp needs a range that is not reversed.
    capped.pixelSize = std::clamp(style.pixelSize, 1, TextLimits::kMaxPixelSize);
    capped.minPixelSize = std::clamp(style.minPixelSize, 1, capped.pixelSize);
    const TextBlock& block = layout(std::string(TextLimits::cut(text, capped.pixelSize)), r, capped);
    const TextAlignment align = TextAlignment(alignment);
    Rect at = placeText(r, block.size, align);
    // Each line sits in the block by the alignment's column: left, centred or right.
    const int column = alignment % 3;
    float top = at.y + at.height;
    for (const std::string& line : block.lines) {
        // Asked for with wrap width 0, since the layout has already broken the text into lines,
        // and at the block's size, which may differ from the style's. An empty line yields null
        // and draws nothing, yet top still moves down below, so blank lines keep their height.
        if (const TextRenderer::Texture* t = text_.get(line, block.pixelSize, 0, 0, bold)) {
            float w = float(t->width), h = float(t->height);
            float x = column == 0 ? at.x : column == 1 ? at.x + (at.width - w) * 0.5f : at.x + at.width - w;
            // Whole pixels keep the glyphs sharp. Rows of the text picture run top first.
            batch_.quad(t->id, {std::round(x), std::round(top - h), w, h}, c, {0, 1}, {1, 0});
        }
        top -= block.lineStep;
    }
}

// Draws the element's picture, tinted and cut to its fill amount. The opaque flag matters only for
// a full picture; covers() rejects partly filled ones, so the element it picks takes that branch.
void UiRenderer::drawImage(const UiElement& e, Color tint, bool opaque) {
    const Image& img = *e.image;
    Color c{img.color.r * tint.r, img.color.g * tint.g, img.color.b * tint.b, img.alpha() * tint.a};
    unsigned tex = textures_.sprite(img.sprite);
    float fill = img.fillAmount;
    const Rect& r = e.rect;
    if (fill >= 1) {
        if (opaque)
            batch_.opaqueQuad(tex, r, c);
        else
            batch_.quad(tex, r, c);
        return;
    }
    if (fill <= 0) return;
    switch (img.fillMethod) {
    case FillMethod::Horizontal:
        // The texture is cut by the same share as the rectangle, so the picture is revealed rather
        // than squeezed: at 0.25, a picture 200 wide shows its left quarter on 50 pixels. Vertical
        // does the same from the bottom up.
        batch_.quad(tex, {r.x, r.y, r.width * fill, r.height}, c, {0, 0}, {fill, 1});
        break;
    case FillMethod::Vertical:
        batch_.quad(tex, {r.x, r.y, r.width, r.height * fill}, c, {0, 0}, {1, fill});
        break;
    case FillMethod::Radial360: {
        // Clockwise from twelve o'clock, as a countdown ring fills.
        Vec2 centre{r.x + r.width * 0.5f, r.y + r.height * 0.5f};
        Vec2 half{r.width * 0.5f, r.height * 0.5f};
        auto edge = [&](float angle) {
            // Sine for x and cosine for y put angle 0 at the top and make growing angles run
            // clockwise.
            Vec2 d{std::sin(angle), std::cos(angle)};
            // Stretches the direction until its larger component is 1. At 45 degrees both are
            // 0.707, so t is 1.414 and the point is the corner (1, 1). The 1e6 stands in for a
            // division by zero on an axis; the other component then supplies the minimum.
            float t = std::min(std::fabs(d.x) > 1e-6f ? 1 / std::fabs(d.x) : 1e6f,
                               std::fabs(d.y) > 1e-6f ? 1 / std::fabs(d.y) : 1e6f);
            return d * t; // on the unit square's edge
        };
        // Steps are in proportion to the fill, 64 for a full turn: 0.25 gives 16 triangles over 90
        // degrees. At least two are used for a tiny fill.
        const int segments = std::max(2, int(std::ceil(fill * 64)));
        const float end = fill * 2 * math::kPi;
        for (int i = 0; i < segments; ++i) {
            Vec2 a = edge(end * float(i) / float(segments)), b = edge(end * float(i + 1) / float(segments));
            // The edge points run from -1 to 1. Times half they are offsets from the centre in
            // pixels; plus 1 and halved they are texture coordinates from 0 to 1, so the picture
            // stays in place as the fan opens.
            batch_.triangle(tex, centre, centre + a * half, centre + b * half, {0.5f, 0.5f},
                            (a + Vec2(1)) * 0.5f, (b + Vec2(1)) * 0.5f, c);
        }
        break;
    }
    }
}

void UiRenderer::drawToggle(const UiElement& e, bool dim, Color tint) {
    // The toggle's own picture is its box, at its left; the label sits to the right of it.
    Rect box = UiScene::toggleBox(e.rect, e.scale);
    float a = dim ? 0.5f : 1.0f;
    unsigned white = textures_.white();
    if (e.image) {
        const Image& img = *e.image;
        batch_.quad(textures_.sprite(img.sprite), box,
                    Color{img.color.r * tint.r, img.color.g * tint.g, img.color.b * tint.b,
                          img.alpha() * tint.a * a});
    } else {
        batch_.quad(white, box, times(kPanel, 1, a));
        batch_.outline(white, box, std::max(2 * e.scale, 1.0f), times(kEdge, 1, a));
    }
    // The mark is the box drawn in by a quarter of its width on each side: a box of 24 by 24 holds
    // a mark of 12 by 12.
    if (e.toggle->isOn())
        batch_.quad(white, grow(box, -box.width * 0.25f), times(kAccent, dim ? 0.6f : 1.0f, a));
}

void UiRenderer::drawDropdown(const UiElement& e, bool dim, bool open) {
    unsigned white = textures_.white();
    float a = dim ? 0.5f : 1.0f;
    // With a picture of its own the dropdown already has a background, drawn by drawImage() just
    // before this call; the panel and its edge are only the substitute.
    if (!e.image) {
        batch_.quad(white, e.rect, times(kPanel, 1, a));
        batch_.outline(white, e.rect, 1.5f, times(open ? kAccent : kEdge, 1, a));
    }
    float pad = std::max(8.0f, e.rect.height * 0.25f);
    drawText(e.dropdown->selectedText(), UiScene::dropdownTextBox(e.rect, true),
             UiScene::dropdownTextStyle(e.rect), int(TextAlignment::MiddleLeft),
             Color{0.92f, 0.9f, 0.86f, a});
    // A small downward triangle at the right.
    float s = e.rect.height * 0.18f;
    // Places the arrow so that its right tip is pad away from the edge. At a height of 40, pad is
    // 10 and s is 7.2, so the centre lies 17.2 pixels in from the right.
    Vec2 c{e.rect.x + e.rect.width - pad - s, e.rect.y + e.rect.height * 0.5f};
    batch_.triangle(white, {c.x - s, c.y + s * 0.5f}, {c.x + s, c.y + s * 0.5f}, {c.x, c.y - s * 0.6f}, {},
                    {}, {}, times(kEdge, 1, a));
}

Color UiRenderer::tintOf(const UiElement& e, const UiState& state) const {
    // A control's own picture shows what the pointer does to it.
    GameObject* o = e.object;
    if (!e.isControl()) return {1, 1, 1, 1};
    // The order of the tests is the priority: a control that does not accept input looks greyed
    // even while pressed or hovered, and pressed wins over hovered.
    if (!controlAccepts(*o)) return {0.55f, 0.55f, 0.55f, 0.75f};
    if (state.pressed.get() == o) return {0.68f, 0.66f, 0.64f, 1};
    // Focus brightens a control only while showFocus is set. Factors above 1 lighten the picture:
    // a channel of 0.5 becomes 0.59.
    if (state.hovered.get() == o || (state.showFocus && state.focused.get() == o))
        return {1.18f, 1.15f, 1.1f, 1};
    return {1, 1, 1, 1};
}

// True only if the picture replaces every pixel of the screen. Toggles are out because their
// picture fills just the box, and a partial fill leaves a gap. A wrong true would be visible, as
// render() then skips everything beneath and draws this one without blending.
bool UiRenderer::covers(const UiElement& e, const UiState& state, int width, int height) {
    if (!e.image || e.toggle || e.image->fillAmount < 1) return false;
    const Rect& r = e.rect;
    if (r.x > 0 || r.y > 0 || r.x + r.width < float(width) || r.y + r.height < float(height)) return false;
    // The tint counts too: a control that refuses input has a tint opacity of 0.75, so even a
    // solid picture lets the background through.
    if (e.image->alpha() * tintOf(e, state).a < 0.999f) return false;
    return textures_.opaque(textures_.sprite(e.image->sprite));
}

void UiRenderer::reportOverLimits(World& world, const GameObject& object, const Text& text) {
    // The messages name no length or size, so that a text that keeps changing is reported once.
    if (text.fontSize > TextLimits::kMaxPixelSize)
        world.reportFault(objectPath(&object) + ": Text.fontSize is above " +
                          std::to_string(TextLimits::kMaxPixelSize) +
                          " pixels, the largest drawn; drawn at that");
    // Clamped before use because the number of characters kept depends on the size.
    const int size = std::clamp(text.fontSize, 1, TextLimits::kMaxPixelSize);
    if (TextLimits::cut(text.text, size).size() < text.text.size())
        world.reportFault(objectPath(&object) + ": Text.text is longer than " +
                          std::to_string(TextLimits::characters(size)) +
                          " characters, the most drawn at size " + std::to_string(size) +
                          "; the rest is left out");
}

// Gathers what render() draws and returns whether an element hides the scene behind the interface.
// The elements keep plain pointers to their objects, so these must still exist when render() runs.
bool UiRenderer::prepare(World& world, const SceneTracker& tracker, const UiState& state, int width,
                         int height) {
    stats_ = {};
    elements_ = UiScene::collect(world);
    legacy_ = UiScene::legacyTextures(tracker.screenTextures());
    for (const UiElement& e : elements_)
        if (e.text) reportOverLimits(world, *e.object, *e.text);
    first_ = 0;
    // The last picture that hides the whole screen hides everything drawn before it.
    for (std::size_t i = elements_.size(); i-- > 0;)
        if (covers(elements_[i], state, width, height)) {
            // Searching from the end finds the topmost cover: if elements 1 and 3 of five both
            // cover, drawing starts at 3 and only 3 and 4 are drawn.
            first_ = i;
            stats_.coversScene = true;
            break;
        }
    return stats_.coversScene;
}

// Draws the parts of one element in a fixed order, picture, control, then text, so that the label
// ends up on top. It reads current_, so it may run only inside render(), between setting and
// clearing that pointer.
void UiRenderer::drawElement(const UiElement& e, const UiState& state, int screenWidth, int screenHeight,
                             bool opaque) {
    (void)screenWidth, (void)screenHeight;
    GameObject* o = e.object;
    bool accepts = !e.isControl() || controlAccepts(*o);
    Color tint = tintOf(e, state);
    // A toggle's picture is left to drawToggle(), which keeps it in the box instead of stretching
    // it over the whole element.
    if (e.image && !e.toggle) drawImage(e, tint, opaque);
    if (e.toggle) drawToggle(e, !accepts, tint);
    if (e.dropdown) drawDropdown(e, !accepts, state.openDropdown.get() == o);
    if (e.text) {
        Rect r = UiScene::textBox(e, *current_);
        Color c = e.text->color;
        c.a = e.text->alpha();
        // Labels inside a control that cannot be used grey out with it.
        if (e.control && e.control != o && !controlAccepts(*e.control)) c = times(c, 0.6f, 0.7f);
        // The null test matters: with nothing pressed, a label outside any control would compare
        // null with null and be darkened.
        if (state.pressed.get() && state.pressed.get() == e.control) c = times(c, 0.8f);
        drawText(e.text->text, r, styleOf(*e.text, e.scale), int(e.text->alignment), c);
    }
}

void UiRenderer::drawDropdownList(World& world, const UiState& state, const std::vector<UiElement>& elements,
                                  int height) {
    (void)world;
    GameObject* open = state.openDropdown.get();
    if (!open) return;
    const UiElement* e = UiScene::find(elements, open);
    // The open dropdown may not be among this frame's elements, or may have lost its component;
    // then there is no list to draw.
    if (!e || !e->dropdown) return;
    auto entries = UiScene::dropdownEntries(e->rect, int(e->dropdown->options.size()), height);
    unsigned white = textures_.white();
    if (entries.empty()) return;
    Rect all = entries.front();
    for (const Rect& r : entries) {
        all.y = std::min(all.y, r.y);
        all.height = std::max(all.y + all.height, r.y + r.height) - all.y;
    }
    // The list hides what it is over: a see-through list mixes its entries with the labels
    // under them.
    batch_.quad(white, grow(all, 2), Color{0, 0, 0, 1});
    for (std::size_t i = 0; i < entries.size(); ++i) {
        bool lit = int(i) == state.highlight;
        batch_.quad(white, entries[i], lit ? kListLit : kListEntry);
        // The bar marks the chosen value, while the lighter background marks the highlighted
        // entry; the two move independently.
        if (int(i) == e->dropdown->value())
            batch_.quad(white, {entries[i].x, entries[i].y, 4, entries[i].height}, kAccent);
        drawText(e->dropdown->options[i], UiScene::dropdownTextBox(entries[i], false),
                 UiScene::dropdownTextStyle(entries[i]), int(TextAlignment::MiddleLeft),
                 lit ? Color{1, 0.95f, 0.85f, 1} : Color{0.85f, 0.83f, 0.8f, 1});
    }
    batch_.outline(white, all, 1.5f, kEdge);
}

void UiRenderer::drawSliders(World& world, const UiState& state, int width, int height) {
    unsigned white = textures_.white();
    for (auto& [path, s] : world.ui().drawnSliders) {
        // Entries stay in the map after their slider stops being drawn, so old ones are passed
        // over. At frame 100, those from frames 99 and 100 show and one from 98 does not.
        if (s.frame + 1 < world.time().frameCount) continue;
        Rect track = UiScene::guiToScreen(s.rect, height);
        float thumb = UiScene::sliderThumbWidth(track, width);
        // An empty range puts the thumb at the start instead of dividing by zero. A reversed range
        // works: from 10 to 0, the value 2.5 gives -7.5 / -10 = 0.75.
        float t = s.max != s.min ? std::clamp((s.value - s.min) / (s.max - s.min), 0.0f, 1.0f) : 0.0f;
        // The thumb travels the track less its own width, so it never sticks out. On a track of
        // 200 with a thumb of 20, t = 0.75 puts its left side at 135, and the filled part of the
        // bar ends at its middle, 145.
        float x = track.x + (track.width - thumb) * t;
        Rect bar{track.x, track.y + track.height * 0.35f, track.width, track.height * 0.3f};
        batch_.quad(white, bar, kPanel);
        batch_.quad(white, {bar.x, bar.y, x + thumb * 0.5f - bar.x, bar.height}, times(kAccent, 0.7f));
        batch_.outline(white, bar, 1, kEdge);
        bool active = state.draggedSlider == path || (state.showFocus && state.focusedSlider == path);
        batch_.quad(textures_.sprite("thumbButton"), {x, track.y, thumb, track.height},
                    active ? Color{1, 0.92f, 0.78f, 1} : Color{0.8f, 0.77f, 0.72f, 1});
    }
}

void UiRenderer::drawCaptions(const std::vector<CaptionFeed::Line>& captions, int width, int height) {
    if (captions.empty()) return;
    // A thirtieth of the height, but at least 18: at 1080 the size is 36, the line height 54 and
    // the lowest line starts at 108.
    int size = std::max(18, height / 30);
    float lineHeight = float(size) * 1.5f;
    float y = float(height) * 0.1f;
    unsigned white = textures_.white();
    // Walks backwards so that the last caption is at the bottom and earlier ones stack above it, 4
    // pixels apart.
    for (auto it = captions.rbegin(); it != captions.rend(); ++it) {
        int w = text_.lineWidth(it->text, size);
        Rect box{(float(width) - float(w)) * 0.5f - 12, y, float(w) + 24, lineHeight};
        batch_.quad(white, box, Color{0, 0, 0, 0.65f * it->alpha});
        TextStyle style;
        // With equal sizes and no wrapping, the text keeps the size its box was measured for.
        style.pixelSize = style.minPixelSize = size;
        style.wrap = false;
        drawText(it->text, box, style, int(TextAlignment::MiddleCenter), Color{1, 0.97f, 0.9f, it->alpha});
        y += lineHeight + 4;
    }
}

void UiRenderer::drawPrompts(const std::vector<ControlPrompt>& prompts, int width, int height) {
    unsigned white = textures_.white();
    for (const ControlPrompt& p : prompts) {
        if (p.alpha < 0.01f) continue;
        const Rect& c = p.control;
        // In proportion to the control, and readable on the smallest of them.
        const int size = std::clamp(int(std::lround(std::min(c.width, c.height) * 0.24f)), 12, 22);
        const float h = std::round(float(size) * 1.5f);
        // Measured in bold because it is drawn in bold. The width is never below the height, so a
        // one-letter label gets a square.
        const float w =
            std::round(std::max(h, float(text_.lineWidth(p.label, size, true)) + float(size) * 0.9f));
        // The badge hangs over the control's lower right corner by 40 percent of its width and
        // height, held 2 pixels inside the window. The inner maximum keeps the clamp's range valid
        // when the window is smaller than the badge.
        const float x = std::clamp(c.x + c.width - w * 0.6f, 2.0f, std::max(2.0f, float(width) - w - 2));
        const float y = std::clamp(c.y - h * 0.4f, 2.0f, std::max(2.0f, float(height) - h - 2));
        Rect box{std::round(x), std::round(y), w, h};
        batch_.quad(white, box, Color{0.05f, 0.045f, 0.04f, 0.88f * p.alpha});
        batch_.outline(white, box, 1.5f, times(kAccent, 1, 0.9f * p.alpha));
        TextStyle style;
        style.pixelSize = style.minPixelSize = size;
        style.wrap = false;
        drawText(p.label, box, style, int(TextAlignment::MiddleCenter), Color{1, 0.95f, 0.85f, p.alpha},
                 true);
    }
}

void UiRenderer::render(World& world, const UiState& state, const std::vector<CaptionFeed::Line>& captions,
                        const std::vector<ControlPrompt>& prompts, int width, int height) {
    batch_.begin(width, height);
    // These lie under all elements, so a covering element makes them pointless.
    if (!stats_.coversScene)
        for (ScreenTexture* s : legacy_)
            batch_.quad(textures_.sprite(s->texture), s->screenRect(), s->color);
    const std::vector<UiElement>& elements = elements_;
    current_ = &elements;
    // Only the covering element itself goes without blending. When nothing covers, first_ is 0 and
    // even that element is blended.
    for (std::size_t i = first_; i < elements.size(); ++i)
        drawElement(elements[i], state, width, height, stats_.coversScene && i == first_);
    drawSliders(world, state, width, height);
    drawPrompts(prompts, width, height);
    drawDropdownList(world, state, elements, height);
    if (state.showFocus && state.focused) {
        Rect r{};
        bool found = false;
        // Focus can also be on a screen texture, which is not among the elements, so its own
        // rectangle is the second choice. If neither is found, no frame is drawn.
        if (const UiElement* e = UiScene::find(elements, state.focused.get())) {
            r = e->rect;
            found = true;
        } else if (auto* s = state.focused->getComponent<ScreenTexture>()) {
            r = s->screenRect();
            found = true;
        }
        // Grown by 4 and drawn 3 thick on the inside, the frame leaves a gap of one pixel around
        // the control.
        if (found) batch_.outline(textures_.white(), grow(r, 4), 3, kAccent);
    }
    drawCaptions(captions, width, height);
    batch_.end();
    stats_.shapes = batch_.shapes();
    stats_.draws = batch_.draws();
    current_ = nullptr;
    // Closes the text renderer's frame after the batch has finished with the textures. The count
    // of rendered texts read below is this frame's only after this call.
    text_.endFrame();
    ++frame_;
    std::erase_if(layouts_, [this](const auto& kv) { return frame_ - kv.second.lastUsed > kKeepLayouts; });
    stats_.texts = text_.rendersLastFrame();
}

} // namespace wendra
