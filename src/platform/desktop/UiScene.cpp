/*
 * Flattens the shown interface hierarchy into a list and answers questions of place and size about
 * it. collect builds the list parents first, and pick, find and textBox work on that list, so they
 * depend on its order and on the control each element was given. The remaining functions are plain
 * geometry on the rectangles passed in. Nothing is kept between calls, and the elements hold raw
 * pointers, so a list must not outlive the objects it was collected from.
 */
#include "platform/desktop/UiScene.h"

#include "platform/core/GameObject.h"
#include "platform/core/World.h"
#include "platform/desktop/SceneTracker.h"
#include "platform/ui/Button.h"
#include "platform/ui/DeviceFilter.h"
#include "platform/ui/Dropdown.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/ScreenTexture.h"
#include "platform/ui/Text.h"
#include "platform/ui/Toggle.h"

#include <algorithm>
#include <unordered_set>

namespace wendra {

namespace {

template <class T> T* enabledOn(GameObject& o) {
    for (T* c : o.getComponents<T>())
        if (c->enabled()) return c;
    return nullptr;
}

// Returning early drops the whole subtree, so children of a hidden object never appear. An object
// without a RectTransform adds no element, but its children are still walked and inherit the
// control from above it.
void walk(GameObject& o, GameObject* control, std::vector<UiElement>& out) {
    if (!o.activeInHierarchy() || o.destroyed() || !DeviceFilter::shownHere(o)) return;
    if (auto* layout = o.getComponent<RectTransform>()) {
        UiElement e;
        e.object = &o;
        e.layout = layout;
        e.rect = layout->screenRect();
        e.scale = layout->canvasScale();
        e.image = enabledOn<Image>(o);
        e.text = enabledOn<Text>(o);
        e.button = enabledOn<Button>(o);
        e.toggle = enabledOn<Toggle>(o);
        e.dropdown = enabledOn<Dropdown>(o);
        // Set before the element is stored, so a control names itself and a nested control takes
        // over from the outer one for its own subtree.
        if (e.isControl()) control = &o;
        e.control = control;
        out.push_back(e);
    }
    for (Transform* child : o.transform().children())
        walk(child->gameObject(), control, out);
}

} // namespace

std::vector<UiElement> UiScene::collect(World& world) {
    std::vector<UiElement> out;
    // Only the hierarchies that hold interface elements are walked, when the world says which.
    if (const SceneTracker* tracker = SceneTracker::of(world)) {
        if (tracker->rectTransforms().empty()) return out;
        // The set only answers membership. The walk below follows world.roots(), which keeps the
        // drawing order and visits a root once however many rect transforms it holds.
        std::unordered_set<const GameObject*> uiRoots;
        for (RectTransform* r : tracker->rectTransforms())
            if (!r->destroyed()) uiRoots.insert(&r->transform().root().gameObject());
        for (GameObject* root : world.roots())
            if (uiRoots.count(root)) walk(*root, nullptr, out);
        return out;
    }
    for (GameObject* root : world.roots())
        walk(*root, nullptr, out);
    return out;
}

std::vector<ScreenTexture*> UiScene::legacyTextures(const std::vector<ScreenTexture*>& tracked) {
    std::vector<ScreenTexture*> out;
    for (ScreenTexture* s : tracked)
        if (s->isActiveAndEnabled() && !s->gameObject().isTemplate()) out.push_back(s);
    // The sort must be stable: textures at equal z keep the order they were tracked in.
    std::stable_sort(out.begin(), out.end(), [](ScreenTexture* a, ScreenTexture* b) {
        return a->transform().position().z < b->transform().position().z;
    });
    return out;
}

// Walks the list backwards because later elements are drawn on top. A label inside a button
// reports the button, even where it sticks out of the button's own rectangle.
UiScene::Hit UiScene::pick(const std::vector<UiElement>& elements, Vec2 point) {
    for (auto it = elements.rbegin(); it != elements.rend(); ++it) {
        if (!it->rect.contains(point)) continue;
        if (it->control) return {it->control, false};
        if (it->image && it->image->alpha() >= 0.01f) return {nullptr, true};
    }
    return {};
}

const UiElement* UiScene::find(const std::vector<UiElement>& elements, const GameObject* object) {
    for (const UiElement& e : elements)
        if (e.object == object) return &e;
    return nullptr;
}

Rect UiScene::toggleBox(const Rect& r, float scale) {
    float side = std::min({r.height * 0.8f, 40.0f * scale, r.width});
    return {r.x + 2 * scale, r.y + (r.height - side) * 0.5f, side, side};
}

// The right edge stays put while the left moves. For a toggle at x 0, 200 by 50 at scale 1, the
// box spans 2 to 42, so a label starting at 0 moves to 52 and narrows from 200 to 148.
Rect UiScene::textBox(const UiElement& e, const std::vector<UiElement>& elements) {
    Rect r = e.rect;
    // The check box sits at the toggle's left; a label laid over it moves to its right.
    const UiElement* toggle = e.toggle ? &e : nullptr;
    if (!toggle && e.control && e.control != e.object)
        if (auto* t = e.control->getComponent<Toggle>(); t && t->enabled())
            toggle = find(elements, e.control);
    if (toggle) {
        Rect box = toggleBox(toggle->rect, toggle->scale);
        float clear = box.x + box.width + 10 * toggle->scale;
        if (r.x < clear) {
            r.width -= clear - r.x;
            r.x = clear;
        }
    }
    return r;
}

Rect UiScene::dropdownTextBox(const Rect& box, bool withArrow) {
    float pad = std::max(8.0f, box.height * 0.25f);
    float arrow = withArrow ? box.height * 0.5f : 0.0f;
    return {box.x + pad, box.y, box.width - pad * 2 - arrow, box.height};
}

TextStyle UiScene::dropdownTextStyle(const Rect& box) {
    TextStyle s;
    // Clamped as a float first: a scene may make the box taller than an int counts.
    s.pixelSize = int(std::clamp(box.height * 0.5f, 6.0f, 40.0f));
    // An entry that is a little long shrinks to stay on its line.
    s.minPixelSize = std::max(s.pixelSize * 6 / 10, 5);
    s.bestFit = true;
    s.wrap = false;
    return s;
}

// Entry 0 is the topmost either way. With y 100, height 40 and a 720 screen, two entries go below
// at 60 and 20; three would reach -20, so they go above at 220, 180 and 140. If neither side fits,
// the list goes below.
std::vector<Rect> UiScene::dropdownEntries(const Rect& box, int count, int screenHeight) {
    std::vector<Rect> out;
    const float h = std::max(box.height, 16.0f);
    bool below = box.y - h * float(count) >= 0 || box.y + box.height + h * float(count) > float(screenHeight);
    for (int i = 0; i < count; ++i) {
        float y = below ? box.y - h * float(i + 1) : box.y + box.height + h * float(count - 1 - i);
        out.push_back({box.x, y, box.width, h});
    }
    return out;
}

Rect UiScene::guiToScreen(const Rect& gui, int screenHeight) {
    return {gui.x, float(screenHeight) - gui.y - gui.height, gui.width, gui.height};
}

float UiScene::sliderThumbWidth(const Rect& track, int screenWidth) {
    return std::min(std::max(track.height * 0.8f, float(screenWidth) * 0.03f), track.width * 0.5f);
}

// The thumb's centre travels the track less one thumb width, so both ends are reachable. The span
// of at least 1 prevents division by zero on an empty track.
float UiScene::sliderValueAt(const Rect& track, float min, float max, float x, int screenWidth) {
    float thumb = sliderThumbWidth(track, screenWidth);
    float span = std::max(track.width - thumb, 1.0f);
    float t = std::clamp((x - track.x - thumb * 0.5f) / span, 0.0f, 1.0f);
    return min + (max - min) * t;
}

} // namespace wendra
