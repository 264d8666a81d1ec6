#pragma once
// The interface as the desktop draws it this frame: every shown object with a rect transform
// (less those its device filter keeps off this kind of device),
// in hierarchy order (later siblings over earlier ones, children over their parent), and the
// legacy screen textures by depth. Drawing and pointer hits read the same list, so what the
// player sees on top is what the mouse reaches.
#include "platform/core/Math.h"
#include "platform/ui/TextLayout.h"
#include "platform/ui/UiSystem.h"

#include <vector>

namespace wendra {

class World;
class GameObject;
class RectTransform;
class Image;
class Text;
class Button;
class Toggle;
class Dropdown;
class ScreenTexture;

struct UiElement {
    GameObject* object = nullptr;
    Rect rect;       // pixels, bottom-left origin
    float scale = 1; // pixels per layout unit of its canvas
    RectTransform* layout = nullptr;
    Image* image = nullptr; // enabled components only
    Text* text = nullptr;
    Button* button = nullptr;
    Toggle* toggle = nullptr;
    Dropdown* dropdown = nullptr;
    GameObject* control = nullptr; // the nearest control at or above this element, if any
    bool isControl() const { return button || toggle || dropdown; }
};

class UiScene {
public:
    static std::vector<UiElement> collect(World& world);
    // Back to front: rising z of the object's position, then creation order.
    static std::vector<ScreenTexture*> legacyTextures(const std::vector<ScreenTexture*>& tracked);

    struct Hit {
        GameObject* control = nullptr; // the control under the point (it may not accept the player)
        bool blocked = false;          // a visible picture with no control is on top
    };
    // The topmost element under the point. Pictures that are see-through (alpha under 0.01) and
    // texts outside controls let the pointer through.
    static Hit pick(const std::vector<UiElement>& elements, Vec2 point);
    static const UiElement* find(const std::vector<UiElement>& elements, const GameObject* object);

    // The check box of a toggle, at its left.
    static Rect toggleBox(const Rect& toggle, float scale);
    // The rectangle an element's text is laid out in: its own, less the check box of the toggle
    // it labels.
    static Rect textBox(const UiElement& e, const std::vector<UiElement>& elements);
    // The text of a dropdown's box or of an entry of its list: where it goes and at what size.
    static Rect dropdownTextBox(const Rect& box, bool withArrow);
    static TextStyle dropdownTextStyle(const Rect& box);

    // An open dropdown's entries, one box-height each, below the box or above it when the
    // screen ends first.
    static std::vector<Rect> dropdownEntries(const Rect& box, int count, int screenHeight);

    // Immediate-mode rectangles count from the top left of the screen, as immediate-mode GUIs
    // do; this is the same rectangle from the bottom left.
    static Rect guiToScreen(const Rect& gui, int screenHeight);
    // The slider thumb's width, and the value under a point along a slider's track.
    static float sliderThumbWidth(const Rect& track, int screenWidth);
    static float sliderValueAt(const Rect& track, float min, float max, float x, int screenWidth);
};

} // namespace wendra
