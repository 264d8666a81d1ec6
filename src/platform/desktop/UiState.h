#pragma once
// What the player is doing to the interface, shared by the input layer that changes it and the
// drawing that shows it: the control under the pointer, the one held down, the one the keyboard
// or gamepad has reached, an open dropdown list, a slider being dragged, and the device the
// player used last, whose names the controls' prompts give.
#include "platform/core/GameObject.h"

#include <string>

namespace wendra {

enum class InputDevice {
    KeyboardAndMouse,
    Gamepad,
    Touch // a finger on a touch screen presses the controls themselves: no prompts
};

struct UiState {
    Ref<GameObject> hovered;
    Ref<GameObject> pressed;
    Ref<GameObject> focused;
    bool showFocus = false; // the keyboard or gamepad moved last; the mouse hides the outline
    Ref<GameObject> openDropdown;
    int highlight = -1;        // the entry of the open list under the pointer or the keys
    std::string focusedSlider; // object path of a slider reached by the keys, "" for none
    std::string draggedSlider; // object path of the slider under the held pointer
    InputDevice device = InputDevice::KeyboardAndMouse;
};

} // namespace wendra
