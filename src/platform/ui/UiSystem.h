#pragma once
// Screen size, the immediate-mode GUI pass, and what drivers (the desktop, the sim) inject
// into immediate-mode controls.
#include "platform/core/Math.h"

#include <map>
#include <string>

namespace wendra {

class World;
class Component;

// The immediate-mode pass of a component's onGUI. Headless it lays nothing out but honours
// values a driver pushed for a control; the desktop draws and hit-tests the same calls.
class Gui {
public:
    explicit Gui(World& world, Component* caller) : world_(world), caller_(caller) {}
    // A horizontal slider over [min, max]: returns the value after this frame's input.
    float horizontalSlider(Rect rect, float value, float min, float max);
    void label(Rect rect, const std::string& text);
    void box(Rect rect, const std::string& text = "");

private:
    World& world_;
    Component* caller_;
};

class UiSystem {
public:
    explicit UiSystem(World& world) : world_(world) {}
    int screenWidth = 1280;
    int screenHeight = 720;

    void guiPass();
    // A value for the next slider drawn by the object's onGUI (the sim's "slide").
    void pushSliderValue(const std::string& objectPath, float value) { sliderValues_[objectPath] = value; }
    bool takeSliderValue(const std::string& objectPath, float& value);

    struct DrawnSlider {
        Rect rect;
        float value, min, max;
        unsigned long frame;
    };
    // The sliders drawn in the last GUI pass, by object path, so drivers can find them.
    std::map<std::string, DrawnSlider> drawnSliders;

private:
    World& world_;
    std::map<std::string, float> sliderValues_;
};

} // namespace wendra
